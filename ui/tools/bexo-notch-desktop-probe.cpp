// The notch on a real X server, for the desktop test: a plain window fills
// the screen behind it and reports its presses, the notch runs on a
// simulated 180 × 32 housing over a running timer, and presses that reach
// the notch panel are reported too. Prints "ready" once the ears show.
//   bexo-notch-desktop-probe

#include <cstdio>
#include <memory>

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "app/model/TimerModel.h"
#include "app/devices/notch/NotchController.h"
#include "ui/devices/notch/DesktopPointerWatch.h"
#include "ui/devices/notch/NotchPanelWindow.h"
#include "ui/devices/notch/NotchSurfaceView.h"
#include "platform/memory/ManualScheduler.h"
#include "ui/testkit/ShotModel.h"

using namespace bexo;

namespace {

class Backdrop : public QWidget {
protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        const QPoint at = event->globalPosition().toPoint();
        std::printf("backdrop press %d %d\n", at.x(), at.y());
        std::fflush(stdout);
    }
};

class PressReporter : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            std::printf("panel press %d %d\n", at.x(), at.y());
            std::fflush(stdout);
        }
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Backdrop backdrop;
    backdrop.setGeometry(QGuiApplication::primaryScreen()->geometry());
    backdrop.show();

    // The model runs on the wall clock; its scheduler is the manual one of
    // the shots, driven here by a Qt timer.
    ShotModel shot = ShotModel::make("bexo.notch.desktop");
    auto* scheduler = dynamic_cast<ManualScheduler*>(&shot.model->scheduler());
    NotchController::Services services;
    ScreenInfo laptop = FixedScreenInfoSource::simulatedBuiltIn();
    services.screen = std::make_shared<NotchScreen>(
        std::make_shared<FixedScreenInfoSource>(std::vector<ScreenInfo> { laptop }));
    NotchPanelWindow* panel = nullptr;
    PressReporter reporter;
    services.makePanel = [&](NotchController& controller) {
        auto made = std::make_unique<NotchPanelWindow>(
            controller, [](PomodoroPhase) { return std::nullopt; }, [] { return false; });
        panel = made.get();
        panel->surface().installEventFilter(&reporter);
        return made;
    };
    services.pointer = std::make_shared<DesktopPointerService>();
    services.monitors = std::make_shared<DesktopPointerMonitors>();
    NotchController notch(*shot.model, std::move(services));

    auto timer = shot.model->spawnSlot(1500);
    shot.model->start(timer->id);
    QTimer pump;
    pump.setInterval(10);
    QObject::connect(&pump, &QTimer::timeout, [&] {
        if (scheduler) scheduler->advance(0.01);
        static bool announced = false;
        if (!announced && panel && panel->isVisible() && notch.visual() == NotchController::Visual::ears) {
            announced = true;
            const auto f = *panel->frame();
            std::printf("ready %g %g %g %g\n", f.x, f.y, f.width, f.height);
            std::fflush(stdout);
        }
    });
    pump.start();
    return app.exec();
}
