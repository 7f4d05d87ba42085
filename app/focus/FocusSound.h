#pragma once
// How a finish sounds while the user is in a Focus mode: keep ringing, play
// once or stay silent. Stored as its raw text under "vesk.focusSound".

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/foundation/EnumText.h"

namespace bexo {

enum class FocusSound { ring, playOnce, silent };

template <> struct EnumTexts<FocusSound> {
    static constexpr std::array<std::pair<FocusSound, std::string_view>, 3> table { {
        { FocusSound::ring, "ring" },
        { FocusSound::playOnce, "playOnce" },
        { FocusSound::silent, "silent" },
    } };
};

std::string title(FocusSound value);

} // namespace bexo
