/*
 * Builds the widget that fills the popover: a blank root when there is no model, else a root
 * holding either the confirm view or the menu view, as the mode says. It also decides whether an
 * earlier root can serve again. For the menu, the constructor turns the caller's actions into the
 * view's options and adds hooks for hot keys, notifications and the login item. These hooks look
 * up what they need when called, so services that come or go later are handled.
 */
#include "ui/popover/PopoverRootView.h"

#include <QVBoxLayout>

#include "app/hotkeys/HotkeyController.h"
#include "app/model/TimerModel.h"
#include "app/services/LoginItemStore.h"
#include "app/tray/PopoverLayout.h"
#include "platform/linux/XdgAutostartLoginItem.h"
#include "ui/popover/PopoverView.h"
#include "ui/popover/ConfirmReleaseView.h"

namespace bexo {

QWidget* makeEmptyPopoverRoot(const PopoverRootContext& context)
{
    auto* root = new QWidget;
    root->setObjectName(context.mode.isConfirm() ? "chromeConfirm" : "chromeMenu");
    root->setAttribute(Qt::WA_TranslucentBackground);
    // With no content to give it a height, the blank root needs a minimum of its own.
    root->setMinimumHeight(int(PopoverLayout::unmeasuredHeight));
    return root;
}

QWidget* makePopoverRoot(const PopoverRootContext& context)
{
    if (!context.model) return makeEmptyPopoverRoot(context);
    // Filled by position, so the order here must match the fields of Actions.
    PopoverRootView::Actions actions { context.onDismiss, context.onStart, context.onCancel, context.onRelayout,
        context.onSettingsOpen, context.takeTopBarNote };
    // The root has no parent yet, so the caller must take it over. shared_from_this() needs a
    // model already held by a shared_ptr.
    return new PopoverRootView(context.mode, context.model->shared_from_this(), actions, context.startOnSettings);
}

bool reusePopoverRoot(QWidget* root, const PopoverRootContext& context)
{
    auto* view = qobject_cast<PopoverRootView*>(root);
    // A blank root fails the cast, and a confirm root has no menu. A confirmation or a start on
    // the settings needs a fresh root; otherwise the menu itself has the last word.
    if (!view || !view->menu() || context.mode.isConfirm() || context.startOnSettings) return false;
    return view->menu()->reappear();
}

PopoverRootView::PopoverRootView(
    Mode mode, std::shared_ptr<TimerModel> model, Actions actions, bool startOnSettings, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Keeps the root at its content's size hint, so it grows and shrinks with the view inside.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (mode.isConfirm()) {
        confirm_ = new ConfirmReleaseView(mode.seconds, std::move(model), actions.onStart, actions.onCancel, this);
        layout->addWidget(confirm_);
        return;
    }
    PopoverView::Options options;
    options.onDismiss = actions.onDismiss;
    options.onRelayout = actions.onRelayout;
    options.onSettingsOpen = actions.onSettingsOpen;
    options.startOnSettings = startOnSettings;
    options.takeTopBarNote = actions.takeTopBarNote;
    options.notifications = AppNotificationCenter::shared();
    // The dictate hot key, when it exists.
    options.consumeDictateHotkey = [weak = std::weak_ptr<TimerModel>(model)] {
        // Held weakly, so the hook does not keep the model alive; once the model is gone the
        // answer is false.
        const auto m = weak.lock();
        return m && m->hotKeyFeedback().consumeDictate();
    };
    options.dictateCombination = [] {
        const auto glyphs = HotkeyGlyphs::installed().lock();
        return glyphs ? glyphs->symbols(HotkeyAction::dictate) : std::string();
    };
    // A recording that ends with the popover gives the hot keys back.
    options.resumeHotkeys = [] {
        // What is installed may be absent or of another type than HotkeyController; then there is
        // nothing to resume.
        const auto controller = std::dynamic_pointer_cast<HotkeyController>(HotkeyGlyphs::installed().lock());
        if (!controller) return;
        controller->setSuspended(false);
        controller->registerAll();
    };
    // "Open at login" is the user's autostart entry, read when the settings
    // page first asks.
    auto login = std::make_shared<std::unique_ptr<LoginItemStore>>();
    // The three hooks below share one holder, so they use the same store: the first call builds
    // it, and it goes with the last hook.
    const auto store = [login]() -> LoginItemStore& {
        if (!*login) *login = std::make_unique<LoginItemStore>(XdgAutostartLoginItem::forThisProgram());
        return **login;
    };
    options.loginEnabled = [store] { return store().isEnabled.get(); };
    options.setLoginEnabled = [store](bool on) { store().setEnabled(on); };
    options.loginWarning = [store] { return store().warning.get(); };
    // The model is moved away here, so this has to come after the weak copy taken above.
    menu_ = new PopoverView(std::move(model), std::move(options), this);
    layout->addWidget(menu_);
}

} // namespace bexo
