#pragma once
// What the popover panel hosts: the root view of the menu and of the
// confirm step, built for a presentation from this context (a menu that
// stands as a fresh one would serves again). The
// panel asks `PopoverRootFactory` for it; `makePopoverRoot` is the popover
// shell's, `makeEmptyPopoverRoot` an empty page of the right size.

#include <functional>
#include <memory>

#include <QWidget>

#include "app/tray/PopoverRootMode.h"

namespace bexo {

class PopoverView;
class ConfirmReleaseView;
class TimerModel;

struct PopoverRootContext {
    PopoverRootMode mode;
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

using PopoverRootFactory = std::function<QWidget*(const PopoverRootContext& context)>;
// Whether `root`, the last one built, serves again for the context (it
// then does what it does when it appears); false: build a fresh one.
using PopoverRootReuse = std::function<bool(QWidget* root, const PopoverRootContext& context)>;

// The empty root view: transparent, with the height a content that has not
// measured itself would get.
QWidget* makeEmptyPopoverRoot(const PopoverRootContext& context);

// The popover shell's root view for the context (a `PopoverRootView`).
QWidget* makePopoverRoot(const PopoverRootContext& context);
// A menu root serves the menu again while it stands as a fresh one would.
bool reusePopoverRoot(QWidget* root, const PopoverRootContext& context);

// The root of the popover: the confirm step after a rope pull, or the full
// menu, by mode. It holds no state of its own.
class PopoverRootView final : public QWidget {
    Q_OBJECT
public:
    using Mode = PopoverRootMode;

    struct Actions {
        std::function<void()> onDismiss;
        std::function<void()> onStart;
        std::function<void()> onCancel;
        std::function<void(double)> onRelayout;
        std::function<void(bool)> onSettingsOpen;
        std::function<bool()> takeTopBarNote;
    };

    PopoverRootView(Mode mode, std::shared_ptr<TimerModel> model, Actions actions, bool startOnSettings = false,
        QWidget* parent = nullptr);

    // Exactly one of the two is present, by mode.
    PopoverView* menu() const { return menu_; }
    ConfirmReleaseView* confirm() const { return confirm_; }

private:
    PopoverView* menu_ = nullptr;
    ConfirmReleaseView* confirm_ = nullptr;
};

} // namespace bexo
