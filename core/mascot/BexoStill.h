#pragma once
// Which still picture of the mascot a timer state shows, and whether an art
// file of a name is there (mood pictures are PNG files, the others WebP).

#include <filesystem>
#include <string_view>

#include "core/mascot/BexoArtFile.h"
#include "core/timer/TimerPhase.h"

namespace bexo {

struct BexoStill {
    BexoStill() = delete;

    static constexpr std::string_view name(bool pomodoroMode, TimerPhase phase, PomodoroPhase pomodoroPhase)
    {
        if (pomodoroMode) {
            const bool live = phase == TimerPhase::running || phase == TimerPhase::paused || phase == TimerPhase::finished;
            if (live && pomodoroPhase == PomodoroPhase::shortBreak) return BexoArtFile::shortBreak;
            if (live && pomodoroPhase == PomodoroPhase::longBreak) return BexoArtFile::longBreak;
            return BexoArtFile::work;
        }
        if (phase == TimerPhase::paused) return BexoArtFile::eyesBlink;
        if (phase == TimerPhase::finished) return BexoArtFile::lastThing;
        return BexoArtFile::timers;
    }

    static bool assetExists(const std::filesystem::path& resourceDir, std::string_view name)
    {
        return BexoArtFile::url(resourceDir, name, name.starts_with("bexoMood") ? "png" : "webp").has_value();
    }
};

} // namespace bexo
