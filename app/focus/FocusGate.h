#pragma once
// Turns the during-Focus sound setting into the plan for one finish. The
// setting applies only while the user is in a Focus mode that we may read;
// without permission, or with no Focus on, the alarm rings as usual.

#include "app/focus/FocusSound.h"
#include "platform/FocusStatus.h"

namespace bexo {

enum class FocusAlarmPlan { ring, playOnce, silent };

struct FocusGate {
    FocusGate() = delete;

    static FocusAlarmPlan plan(FocusSound setting, const FocusReading& reading)
    {
        if (reading.permission != FocusPermission::authorized || !reading.isFocused) return FocusAlarmPlan::ring;
        switch (setting) {
        case FocusSound::ring:
            return FocusAlarmPlan::ring;
        case FocusSound::playOnce:
            return FocusAlarmPlan::playOnce;
        case FocusSound::silent:
            return FocusAlarmPlan::silent;
        }
        return FocusAlarmPlan::ring;
    }
};

} // namespace bexo
