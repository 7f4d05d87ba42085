/*
 * Builds a timer model for tests of the reminder controls. Defaults are registered first, then the
 * seed may store values over them, and only then is the model made, so the scheduler starts from
 * the seeded state. Pages take the model, while tests read stored keys, time and notifications
 * through the inner rig.
 */
#pragma once
// A model whose reminder scheduler is the real one (on the manual queue and
// recording panels), so a page's controls reach the stored keys.

#include <optional>

#include <QApplication>

#include "QtTestApplication.h"
#include "app/reminders/ScheduledReminders.h"
#include "app/services/memory/MemoryAnnouncer.h"
#include "app/settings/StoredSettings.h"
#include "model/ModelTestRig.h"
#include "reminders/RecordingBreakScreenPanels.h"

namespace bexo::testing {

struct QtAppScope {
    QtAppScope()
    {
        bexo::testing::sharedApplication();
    }
};

struct ReminderPageRig {
    QtAppScope scope;
    ModelTestRig rig;
    // Borrowed: the model's factory below sets it and hands the ownership on, so it is null until
    // the factory has run.
    ScheduledReminders* reminders = nullptr;
    std::shared_ptr<TimerModel> model;

    explicit ReminderPageRig(std::function<void(Preferences&)> seed = {})
    {
        StoredSettings::registerDefaults(*rig.prefs);
        if (seed) seed(*rig.prefs);
        TimerModel::Dependencies d = rig.dependencies(false);
        d.makeReminders = [this](NotificationService& notifications, Preferences& defaults) {
            ScheduledReminders::Dependencies r;
            r.scheduler = rig.scheduler;
            r.clock = rig.clock;
            r.announcer = std::make_shared<MemoryAnnouncer>();
            r.panels = std::make_shared<RecordingBreakScreenPanels>(1);
            // Picking index 0 each time makes the choice repeatable.
            r.random = [](std::size_t) { return std::size_t(0); };
            auto made = std::make_unique<ScheduledReminders>(notifications, defaults, std::move(r));
            reminders = made.get();
            return made;
        };
        model = TimerModel::make(std::move(d));
    }
    // Lets the queued redraws run.
    static void settle()
    {
        // Several rounds, because handling one queued redraw can queue another.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
};

} // namespace bexo::testing
