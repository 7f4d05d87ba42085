// The Shortcuts page on a real X server, for the desktop test: the settings
// page opened on Shortcuts in a window of its own, over the global hot keys
// of X11. Prints "field <x> <y>" (where the Open Bexo field is on the
// screen) once it shows, "stored <text>" when the open action's keys are
// stored, and "open pressed" each time the open hot key fires.
//   bexo-shortcut-desktop-probe

#include <cstdio>
#include <memory>

#include <QApplication>
#include <QTimer>

#include "app/hotkeys/HotkeyController.h"
#include "app/services/AppNotificationCenter.h"
#include "ui/hotkeys/X11Hotkeys.h"
#include "ui/popover/PopoverView.h"
#include "ui/settings/SettingsPageView.h"
#include "ui/settings/HotkeyRowView.h"
#include "ui/settings/HotkeysPage.h"
#include "ui/testkit/ShotModel.h"

using namespace bexo;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    auto keys = X11Hotkeys::create();
    if (!keys) {
        std::fprintf(stderr, "no X11 hot keys\n");
        return 77;
    }
    ShotModel shot = ShotModel::make("bexo.shortcut.desktop.probe");
    auto hotkeys = std::make_shared<HotkeyController>(shot.model->defaults(), *keys, *AppNotificationCenter::shared());
    hotkeys->onOpen = [] {
        std::printf("open pressed\n");
        std::fflush(stdout);
    };
    hotkeys->registerAll();
    const Subscription watch = shot.model->defaults().changed.connect([&](const std::string& key) {
        if (key != "vesk.hotkeyOpen") return;
        std::printf("stored %s\n", shot.model->defaults().text(key).value_or("").c_str());
        std::fflush(stdout);
    });

    PopoverView::Options options;
    options.hotkeys = [hotkeys] { return hotkeys; };
    options.visibleScreenHeight = [] { return std::optional<double>(760); };
    PopoverView view(shot.model, options);
    view.openSettings();
    view.setSettingsSub(SettingsSection::shortcuts);
    view.move(40, 20);
    view.show();
    QTimer::singleShot(500, &view, [&view] {
        HotkeyRowView* open = nullptr;
        if (auto* page = view.settingsPage() ? view.settingsPage()->findChild<HotkeysPage*>() : nullptr)
            for (HotkeyRowView* row : page->rows())
                if (row->action() == HotkeyAction::open) open = row;
        if (!open) {
            std::printf("no field\n");
            std::fflush(stdout);
            return;
        }
        QWidget* field = open->field();
        const QPoint centre = field->mapToGlobal(field->rect().center());
        std::printf("field %d %d\n", centre.x(), centre.y());
        std::fflush(stdout);
    });
    return app.exec();
}
