#pragma once
// The finish sound as the app plays and lists it: the stored choice (read as
// core's FinishSounds reads it), its title in the sound menu, and a sound
// object for it from the app's own files.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/alarms/FinishSound.h"
#include "platform/Preferences.h"
#include "platform/SoundLibrary.h"

namespace bexo {

struct DoneSounds {
    DoneSounds() = delete;

    static constexpr std::array<FinishSound, 4> all {
        FinishSound::off, FinishSound::pulse, FinishSound::tug, FinishSound::ring
    };

    static FinishSound current(const Preferences& preferences);
    static void setCurrent(Preferences& preferences, FinishSound sound);

    static std::string menuTitle(FinishSound sound);
    // The sound file's name without its extension; none for off. The
    // logical names stay; the files the app ships under them are its own.
    static std::optional<std::string> baseName(FinishSound sound);
    // A new sound for the choice: the app's own file, else the desktop's
    // sound of the same base name; none for off or when neither exists.
    static std::unique_ptr<Sound> makeSound(FinishSound sound, SoundLibrary& library);
};

} // namespace bexo
