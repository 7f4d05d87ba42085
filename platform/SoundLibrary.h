#pragma once
// Finds the sounds the app plays by their base name ("Pulse", "Tug", "Ring").
// On Linux the app's own files under its resources; in memory a list.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Sound.h"

namespace bexo {

class SoundLibrary {
public:
    virtual ~SoundLibrary() = default;

    // A new sound from the app's own file of that base name (its contents
    // loaded), or none when the app ships no such file.
    virtual std::unique_ptr<Sound> bundled(std::string_view baseName) = 0;
    // The desktop's own sound of that name, or none.
    virtual std::unique_ptr<Sound> system(std::string_view baseName) = 0;
    // Where the app's own file lies, for a notification that names its sound.
    virtual std::optional<std::string> bundledPath(std::string_view baseName) const = 0;
    // Whether sounds have anywhere to play (a sound server with an output).
    virtual bool canPlay() const { return true; }
    // Why nothing can play when the app itself lacks its sounds (a part of
    // it that did not load), in words for the user; empty otherwise, also
    // when only the desktop has no output.
    virtual std::string missingReason() const { return {}; }
};

} // namespace bexo
