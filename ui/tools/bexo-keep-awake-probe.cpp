// Keep-awake as the app does it in the session it runs in: asks the
// inhibitors this session offers, prints "held NAME" or "refused", gives the
// hold back and leaves. For the desktop scenarios, which run it inside a
// desktop's own session.

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

#include "platform/linux/DesktopSleepPreventer.h"

int main(int argc, char* argv[])
{
    using namespace bexo;
    QCoreApplication app(argc, argv);
    DesktopSleepPreventer preventer;
    int status = 1;
    Subscription held = preventer.heldChanged.connect([&] {
        if (!preventer.isHeld()) return;
        std::printf("held %s\n", SleepInhibitCalls::name(*preventer.holdingWith()));
        status = 0;
        preventer.release();
        QCoreApplication::quit();
    });
    Subscription refused = preventer.holdRefused.connect([&] {
        std::printf("refused\n");
        status = 0;
        QCoreApplication::quit();
    });
    QTimer::singleShot(0, &app, [&] { preventer.hold(); });
    QCoreApplication::exec();
    std::fflush(stdout);
    return status;
}
