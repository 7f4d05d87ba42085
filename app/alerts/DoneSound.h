#pragma once
// The finish sound as the app plays and lists it: the stored choice (read as
// core's BexoDoneSounds reads it), its title in the sound menu, and a sound
// object for it from the app's own files.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/alarms/BexoDoneSound.h"
#include "platform/Preferences.h"
#include "platform/SoundLibrary.h"

namespace bexo {

struct DoneSounds {
    DoneSounds() = delete;

    static constexpr std::array<BexoDoneSound, 4> all {
        BexoDoneSound::off, BexoDoneSound::pulse, BexoDoneSound::tug, BexoDoneSound::ring
    };

    static BexoDoneSound current(const Preferences& preferences);
    static void setCurrent(Preferences& preferences, BexoDoneSound sound);

    static std::string menuTitle(BexoDoneSound sound);
    // The sound file's name without its extension; none for off. The
    // logical names stay; the files the app ships under them are its own.
    static std::optional<std::string> baseName(BexoDoneSound sound);
    // A new sound for the choice: the app's own file, else the desktop's
    // sound of the same base name; none for off or when neither exists.
    static std::unique_ptr<Sound> makeSound(BexoDoneSound sound, SoundLibrary& library);
};

} // namespace bexo
