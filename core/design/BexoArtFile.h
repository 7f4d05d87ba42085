#pragma once
// Names of the mascot's art files, without extension. The activity records
// store the pose names as an opaque key; the art itself is found elsewhere.

#include <string_view>

namespace bexo {

struct BexoArtFile {
    BexoArtFile() = delete;

    // The six pose names an activity snapshot may carry.
    static constexpr std::string_view work = "bexo-work";
    static constexpr std::string_view shortBreak = "bexo-break";
    static constexpr std::string_view longBreak = "bexo-long-break";
    static constexpr std::string_view timers = "bexo-eyes-away";
    static constexpr std::string_view eyesBlink = "bexo-eyes-blink";
    static constexpr std::string_view lastThing = "bexo-lastthing";
};

}  // namespace bexo
