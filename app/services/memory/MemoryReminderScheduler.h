#pragma once
// A reminder scheduler that counts the calls it gets.

#include "app/services/ReminderScheduler.h"

namespace bexo {

class MemoryReminderScheduler final : public ReminderScheduler {
public:
    void start() override { ++starts; }
    void resetClocks() override { ++clockResets; }
    void pomodoroBreakStarted() override { ++breaksStarted; }
    void closeWaterScreen() override { ++waterScreenCloses; }
    bool reminderScreenVisible() const override { return screenVisible; }

    int starts = 0;
    int clockResets = 0;
    int breaksStarted = 0;
    int waterScreenCloses = 0;
    bool screenVisible = false;
};

} // namespace bexo
