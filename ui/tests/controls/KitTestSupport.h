#pragma once
// Shared by the kit's suites: the process's one application, and haptics
// played into a recorder over test preferences.

#include <QApplication>

#include "QtTestApplication.h"
#include "app/controls/Haptics.h"
#include "platform/memory/InMemoryPreferences.h"
#include "platform/memory/RecordingHapticPerformer.h"

namespace bexo::test {

struct KitApp {
    KitApp()
    {
        bexo::testing::sharedApplication();
    }
};

struct HapticsScope {
    InMemoryPreferences prefs;
    RecordingHapticPerformer haptics;
    HapticsScope() { Haptics::install(&prefs, &haptics); }
    ~HapticsScope() { Haptics::install(nullptr, nullptr); }
};

} // namespace bexo::test
