#pragma once
// Shared by the kit's suites: one application object per test process, and
// haptics played into a recorder over test preferences.

#include <optional>

#include <QApplication>

#include "app/controls/Haptics.h"
#include "platform/memory/InMemoryPreferences.h"
#include "platform/memory/RecordingHapticPerformer.h"

namespace bexo::test {

struct KitApp {
    KitApp()
    {
        if (!qApp) app.emplace(argc, argv);
    }
    int argc = 1;
    char name[8] = "kittest";
    char* argv[2] = { name, nullptr };
    std::optional<QApplication> app;
};

struct HapticsScope {
    InMemoryPreferences prefs;
    RecordingHapticPerformer haptics;
    HapticsScope() { Haptics::install(&prefs, &haptics); }
    ~HapticsScope() { Haptics::install(nullptr, nullptr); }
};

} // namespace bexo::test
