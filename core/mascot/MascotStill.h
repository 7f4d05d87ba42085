#pragma once
// Which still picture of the mascot a timer state shows, and whether an art
// file of a name is there (mood pictures are PNG files, the others WebP).

#include <filesystem>
#include <string_view>

#include "core/mascot/MascotArtFile.h"
#include "core/timer/TimerPhase.h"

namespace bexo {

struct MascotStill {
    MascotStill() = delete;

    static constexpr std::string_view name(bool pomodoroMode, TimerPhase phase, PomodoroPhase pomodoroPhase)
    {
        if (pomodoroMode) {
            const bool live = phase == TimerPhase::running || phase == TimerPhase::paused || phase == TimerPhase::finished;
            if (live && pomodoroPhase == PomodoroPhase::shortBreak) return MascotArtFile::shortBreak;
            if (live && pomodoroPhase == PomodoroPhase::longBreak) return MascotArtFile::longBreak;
            return MascotArtFile::work;
        }
        if (phase == TimerPhase::paused) return MascotArtFile::eyesBlink;
        if (phase == TimerPhase::finished) return MascotArtFile::lastThing;
        return MascotArtFile::timers;
    }

    static bool assetExists(const std::filesystem::path& resourceDir, std::string_view name)
    {
        return MascotArtFile::url(resourceDir, name, name.starts_with("bexoMood") ? "png" : "webp").has_value();
    }
};

} // namespace bexo
