#pragma once
// What the popover panel hosts: the root view of the menu and of the
// confirm step, built for a presentation from this context (a menu that
// stands as a fresh one would serves again). The
// panel asks `ChromeRootFactory` for it; `makeChromeRoot` is the popover
// shell's, `makeEmptyChromeRoot` an empty page of the right size.

#include <functional>
#include <memory>

#include <QWidget>

#include "app/tray/ChromeRootMode.h"

namespace bexo {

class ChromeMenuView;
class ConfirmReleaseView;
class TimerModel;

struct ChromeRootContext {
    ChromeRootMode mode;
    TimerModel* model = nullptr;
    std::function<void()> onDismiss;
    std::function<void()> onStart;
    std::function<void()> onCancel;
    // Asks the panel to measure its content again and resize over `seconds`.
    std::function<void(double seconds)> onRelayout;
    std::function<void(bool open)> onSettingsOpen;
    bool startOnSettings = false;
    // Whether the one-time note on the top bar is due as the menu opens;
    // asking takes it. None: no note.
    std::function<bool()> takeTopBarNote;
};

using ChromeRootFactory = std::function<QWidget*(const ChromeRootContext& context)>;
// Whether `root`, the last one built, serves again for the context (it
// then does what it does when it appears); false: build a fresh one.
using ChromeRootReuse = std::function<bool(QWidget* root, const ChromeRootContext& context)>;

// The empty root view: transparent, with the height a content that has not
// measured itself would get.
QWidget* makeEmptyChromeRoot(const ChromeRootContext& context);

// The popover shell's root view for the context (a `ChromeRootView`).
QWidget* makeChromeRoot(const ChromeRootContext& context);
// A menu root serves the menu again while it stands as a fresh one would.
bool reuseChromeRoot(QWidget* root, const ChromeRootContext& context);

// The root of the popover: the confirm step after a rope pull, or the full
// menu, by mode. It holds no state of its own.
class ChromeRootView final : public QWidget {
    Q_OBJECT
public:
    using Mode = ChromeRootMode;

    struct Actions {
        std::function<void()> onDismiss;
        std::function<void()> onStart;
        std::function<void()> onCancel;
        std::function<void(double)> onRelayout;
        std::function<void(bool)> onSettingsOpen;
        std::function<bool()> takeTopBarNote;
    };

    ChromeRootView(Mode mode, std::shared_ptr<TimerModel> model, Actions actions, bool startOnSettings = false,
        QWidget* parent = nullptr);

    // Exactly one of the two is present, by mode.
    ChromeMenuView* menu() const { return menu_; }
    ConfirmReleaseView* confirm() const { return confirm_; }

private:
    ChromeMenuView* menu_ = nullptr;
    ConfirmReleaseView* confirm_ = nullptr;
};

} // namespace bexo
