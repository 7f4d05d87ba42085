#pragma once
// What the home page shows, from the timers alone: which timer takes the
// large card and which card it gets, the other timers listed under it,
// what stands in the composer's place, and how tall the list may grow.

#include <optional>

#include "app/model/TimerModel.h"

namespace bexo {

struct HomeStack {
    HomeStack() = delete;

    enum class BigCard { none, timesUp, running };
    // What stands between the large card and the list.
    enum class ComposerArea {
        composer, // no large card: the idle composer
        newTimerLink, // "New timer", which opens the composer
        openComposer, // a divider, then the idle composer
    };

    // Among the running, paused and finished timers: the focused one when
    // it has finished, else the first finished, else the first Pomodoro,
    // else the focused one, else the first. None when none qualifies.
    static TimerModel::Slot bigSlot(const TimerModel& model);
    // Every timer but the idle ones and the big one, in slot order (queued
    // timers included).
    static TimerModel::Slots otherTimers(const TimerModel& model, const TimerModel::Slot& big);
    // The first Pomodoro that is not idle.
    static TimerModel::Slot pomodoroSlot(const TimerModel& model);

    static BigCard bigCard(const TimerModel::Slot& big);
    static ComposerArea composerArea(bool hasBigTimer, bool composerOpen);
    // The idle composer lays the Pomodoro set-up over the plain composer
    // while no Pomodoro is on the page and the user did not pick "Just once".
    static bool showsPomodoroSetUp(const TimerModel& model);

    // The big card counts as 1, so the list starts at 2.
    static int listNumber(std::size_t index) { return static_cast<int>(index) + 2; }
    // The list's height once its rows are measured; none before.
    static std::optional<double> listHeight(double natural, double limit);
    static bool listScrolls(double natural, double limit) { return natural > limit + 0.5; }
};

} // namespace bexo
