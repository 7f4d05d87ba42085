/*
 * Runs the timer model's keep-awake in a child process, on the session test dependencies with a
 * screensaver-only preventer and the Linux system events put in. The hold is reported to the
 * parent through stdout, and termination comes in through willTerminate, which releases the hold.
 */
#include "KeepAwakeChild.h"
#include "SessionTimerModel.h"

#include <QCoreApplication>

#include <cstdio>

#include "app/model/TimerModel.h"
#include "app/services/JournalCenterFactory.h"
#include "app/services/memory/MemoryNotificationService.h"
#include "app/services/memory/MemoryReminderScheduler.h"
#include "app/services/memory/MemorySoundPlayer.h"
#include "app/services/memory/MemoryToastController.h"
#include "platform/linux/LinuxSystemEvents.h"
#include "platform/linux/QtScheduler.h"
#include "platform/linux/DesktopSleepPreventer.h"
#include "platform/memory/InMemoryPreferences.h"

namespace bexo::testing {

int runKeepAwakeChild()
{
    TimerModel::Dependencies d = sessionModelDependencies();
    d.sleepless = std::make_shared<DesktopSleepPreventer>(std::vector<SleepInhibitor> { SleepInhibitor::screenSaver });
    auto events = std::make_shared<LinuxSystemEvents>();
    d.systemEvents = events;
    auto model = TimerModel::make(std::move(d));

    // heldChanged also fires when the hold ends, so isHeld() filters those changes out and the
    // flag keeps the line to one print.
    bool said = false;
    Subscription held = model->sleepless().heldChanged.connect([&] {
        if (said || !model->sleepless().isHeld()) return;
        said = true;
        std::printf("held\n");
        // Stdout into a pipe is buffered in full, so without the flush the parent would wait for a
        // line still inside this process.
        std::fflush(stdout);
    });
    // As the application delegate does at termination.
    Subscription quit = events->willTerminate.connect([&] { model->keepAwake().release(); });
    // Chosen after both subscriptions, so the first change to held has a listener.
    model->keepAwake().choose(KeepAwakeMode::untilOff);
    return QCoreApplication::exec();
}

} // namespace bexo::testing
