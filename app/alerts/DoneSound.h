#pragma once
// The sound a finished timer rings with, chosen in the settings and stored as
// its raw text under "vesk.doneSound" (older names still read).

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/foundation/EnumText.h"
#include "platform/Preferences.h"
#include "platform/SoundLibrary.h"

namespace bexo {

enum class DoneSound { off, pulse, tug, ring };

template <> struct EnumTexts<DoneSound> {
    static constexpr std::array<std::pair<DoneSound, std::string_view>, 4> table { {
        { DoneSound::off, "off" },
        { DoneSound::pulse, "pulse" },
        { DoneSound::tug, "tug" },
        { DoneSound::ring, "ring" },
    } };
};

struct DoneSounds {
    DoneSounds() = delete;

    static constexpr std::string_view key = "vesk.doneSound";
    static constexpr std::array<DoneSound, 4> all { DoneSound::off, DoneSound::pulse, DoneSound::tug, DoneSound::ring };

    // The stored choice: "settle", "knot" and "pluck" are the older names of
    // pulse, tug and ring; anything else, nothing stored included, is pulse.
    static DoneSound current(const Preferences& preferences);
    static void setCurrent(Preferences& preferences, DoneSound sound);

    static std::string menuTitle(DoneSound sound);
    // "Pulse.caf", "Tug.caf", "Ring.caf"; none for off. The logical names
    // stay; the files the app ships under them are its own.
    static std::optional<std::string_view> fileName(DoneSound sound);
    // The file name without its extension.
    static std::optional<std::string> baseName(DoneSound sound);
    // A new sound for the choice: the app's own file, else the desktop's
    // sound of the same base name; none for off or when neither exists.
    static std::unique_ptr<Sound> makeSound(DoneSound sound, SoundLibrary& library);
};

} // namespace bexo
