/*
 * No clock runs here: action calls raise counters, while setters and getters share plain public
 * fields. A visible reminder screen or a water hint therefore exists only once its field has been
 * set from outside, and changing an interval triggers nothing.
 */
#pragma once
// A reminder scheduler that counts the calls it gets and keeps its settings
// in memory.

#include <utility>

#include "app/services/ReminderScheduler.h"

namespace bexo {

class MemoryReminderScheduler final : public ReminderScheduler {
public:
    void start() override { ++starts; }
    void resetClocks() override { ++clockResets; }
    void pomodoroBreakStarted() override { ++breaksStarted; }
    void closeWaterScreen() override { ++waterScreenCloses; }
    void drinkLogged() override { ++drinks; }
    bool reminderScreenVisible() const override { return screenVisible; }
    // Reads and clears in one step, so a hint is used once: with waterHint true, the first call
    // returns true and the second false.
    bool consumeWaterHint() override { return std::exchange(waterHint, false); }

    bool waterOn() const override { return water; }
    int waterMinutes() const override { return waterInterval; }
    WaterReminderStyle waterStyle() const override { return style; }
    bool eyesOn() const override { return eyes; }
    int eyesMinutes() const override { return eyesInterval; }
    void setWaterOn(bool on) override { water = on; }
    // Stored as given, with no range check, so waterMinutes returns exactly this number.
    void setWaterMinutes(int minutes) override { waterInterval = minutes; }
    void setWaterStyle(WaterReminderStyle value) override { style = value; }
    void setEyesOn(bool on) override { eyes = on; }
    void setEyesMinutes(int minutes) override { eyesInterval = minutes; }

    int starts = 0;
    int clockResets = 0;
    int breaksStarted = 0;
    int waterScreenCloses = 0;
    int drinks = 0;
    bool screenVisible = false;
    bool waterHint = false;
    bool water = false;
    int waterInterval = 60;
    WaterReminderStyle style = WaterReminderStyle::nudge;
    bool eyes = false;
    int eyesInterval = 20;
};

} // namespace bexo
