#include "ui/popover/ChromeMenuView.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "app/popover/KeepAwakeMenu.h"
#include "app/popover/PopoverTexts.h"
#include "core/duration/DurationFormat.h"
#include "ui/design/SoftColors.h"
#include "ui/popover/KeepAwakeMenuView.h"
#include "ui/popover/PopoverFooter.h"
#include "ui/popover/PopoverPageShell.h"

namespace bexo {

namespace {

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

const char* sectionTitle(SettingsSection section)
{
    switch (section) {
    case SettingsSection::general:
        return "General";
    case SettingsSection::reminders:
        return "Reminders";
    case SettingsSection::pomodoro:
        return "Pomodoro";
    case SettingsSection::timers:
        return "Timers";
    case SettingsSection::sound:
        return "Sound";
    case SettingsSection::shortcuts:
        return "Shortcuts";
    case SettingsSection::keepAwake:
        return "Keep awake";
    case SettingsSection::look:
        return "Look";
    }
    return "";
}

// What the timers page says of its focused timer.
QString focusedLine(const TimerModel& model)
{
    const auto top = model.focused();
    if (!top || !top->isActive()) return {};
    const std::string name = top->name.get().empty() ? std::string() : top->name.get() + " · ";
    return q(name + DurationFormat::clock(top->remaining.get()));
}

} // namespace

ChromeMenuView::ChromeMenuView(std::shared_ptr<TimerModel> model, Options options, QWidget* parent)
    : QWidget(parent)
    , model_(std::move(model))
    , options_(std::move(options))
    , stack_(new QVBoxLayout(this))
    , keepMenu_(new KeepAwakeMenuView([this](const KeepChoiceRow& row) { chooseKeepAwake(row); }, this))
{
    setFixedWidth(kWidth);
    SoftColors::setAccentFor(this, SoftColors::accent(model_->accent.get()));
    stack_->setContentsMargins(20, 18, 20, 18);
    stack_->setSpacing(8);
    stack_->setSizeConstraint(QLayout::SetMinAndMaxSize);
    keepMenu_->hide();

    state_.page = options_.fitShot.empty() ? MenuOpeningChoice::of(*model_, options_.dictating()).page
                                           : ChromeMenuPage::pomodoro;
    if (options_.startOnSettings) state_.page = ChromeMenuPage::settings;
    if (model_->activeTimers().empty()) state_.queuedSeconds = model_->focused()->armed.get();
    applyOpeningPage();

    subscriptions_.push_back(model_->keepAwake.changed().connect([this](const KeepAwakeMode&) {
        refreshFooter();
        if (state_.keepMenu) placeKeepMenu();
    }));
    if (const auto& centre = options_.notifications) {
        using N = AppNotificationNames;
        subscriptions_.push_back(centre->observe(N::showSettings, [this](const AppNotification&) { openSettings(); }));
        subscriptions_.push_back(
            centre->observe(N::popoverWillHide, [this](const AppNotification&) { popoverWillHide(); }));
        subscriptions_.push_back(
            centre->observe(N::openPomodoro, [this](const AppNotification&) { applyOpeningPage(); }));
        subscriptions_.push_back(centre->observe(N::dictateTimers, [this](const AppNotification&) {
            if (state_.page != ChromeMenuPage::timers) setPage(ChromeMenuPage::timers);
            state_.closeMenus();
            placeKeepMenu();
            scheduleRelayout();
        }));
    }
    subscriptions_.push_back(model_->slots.changed().connect([this](const TimerModel::Slots&) { rebuildPage(); }));
    rebuildPage();
}

ChromeMenuView::~ChromeMenuView() = default;

void ChromeMenuView::applyOpeningPage()
{
    if (!options_.fitShot.empty()) return;
    const MenuOpeningChoice choice = MenuOpeningChoice::of(*model_, options_.dictating());
    if (choice.focusID && *choice.focusID != model_->focusedID.get()) model_->focusedID = *choice.focusID;
    if (choice.page != state_.page) setPage(choice.page);
}

void ChromeMenuView::setPage(ChromeMenuPage page)
{
    if (page == state_.page && page_) return;
    state_.page = page;
    const bool onSettings = state_.pageChanged();
    if (options_.onSettingsOpen) options_.onSettingsOpen(onSettings);
    rebuildPage();
    scheduleRelayout();
}

void ChromeMenuView::setKeepMenu(bool open)
{
    state_.closeMenus();
    state_.keepMenu = open;
    placeKeepMenu();
}

void ChromeMenuView::setComposerOpen(bool open)
{
    state_.composerOpen = open;
}

void ChromeMenuView::setSettingsSub(std::optional<SettingsSection> section)
{
    state_.settingsSub = section;
    rebuildPage();
}

void ChromeMenuView::openSettings()
{
    state_.closeMenus();
    setPage(ChromeMenuPage::settings);
}

void ChromeMenuView::popoverWillHide()
{
    state_.closeMenus();
    state_.openSettingsSection.reset();
    state_.showsAbout = false;
    state_.updatesDrawerOpen = false;
    state_.showWaterHint = false;
    placeKeepMenu();
}

QWidget* ChromeMenuView::keepChip() const
{
    return footer_ ? footer_->keepChip() : nullptr;
}

void ChromeMenuView::rebuildPage()
{
    if (page_) {
        stack_->removeWidget(page_);
        page_->deleteLater();
        page_->hide();
    }
    footer_ = nullptr;
    page_ = new QWidget(this);
    auto* column = new QVBoxLayout(page_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    switch (state_.page) {
    case ChromeMenuPage::timers:
        column->addWidget(new PopoverPageShell(q(popoverText("Timers")), focusedLine(*model_), 180, page_));
        break;
    case ChromeMenuPage::pomodoro:
        column->addWidget(new PopoverPageShell(q(popoverText("Pomodoro")), {}, 300, page_));
        break;
    case ChromeMenuPage::settings: {
        const QString sub = state_.settingsSub ? q(popoverText(sectionTitle(*state_.settingsSub))) : QString();
        column->addWidget(new PopoverPageShell(q(popoverText("Settings")), sub, 360, page_));
        break;
    }
    case ChromeMenuPage::journal:
        column->addWidget(new PopoverPageShell(q(popoverText("Journal")), {}, 320, page_));
        break;
    }
    if (state_.page == ChromeMenuPage::timers || state_.page == ChromeMenuPage::pomodoro) {
        footer_ = new PopoverFooter({ [this] {
                                         state_.toggleKeepMenu();
                                         placeKeepMenu();
                                     },
                                        [this] { setPage(ChromeMenuPage::journal); }, [this] { openSettings(); } },
            page_);
        footer_->installEventFilter(this);
        footer_->keepChip()->installEventFilter(this);
        column->addWidget(footer_);
        refreshFooter();
    }
    stack_->addWidget(page_);
    placeKeepMenu();
}

void ChromeMenuView::refreshFooter()
{
    if (footer_) footer_->present(FooterContent::of(*model_));
}

void ChromeMenuView::placeKeepMenu()
{
    QWidget* chip = keepChip();
    if (!state_.keepMenu || !chip) {
        keepMenu_->hide();
        return;
    }
    keepMenu_->setRows(KeepAwakeMenu::rows(KeepAwakeMenu::inputOf(*model_)));
    const QPoint top = chip->mapTo(this, QPoint(0, 0));
    const auto placement
        = KeepAwakeMenu::placement(top.y(), chip->width(), chip->height(), keepMenu_->contentHeight(), kWidth);
    if (!placement) {
        keepMenu_->hide();
        return;
    }
    keepMenu_->place(*placement);
    keepMenu_->show();
    keepMenu_->raise();
}

bool ChromeMenuView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) placeKeepMenu();
    return QWidget::eventFilter(watched, event);
}

void ChromeMenuView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeKeepMenu();
}

void ChromeMenuView::keyPressEvent(QKeyEvent* event)
{
    // Escape closes an open menu first.
    if (event->key() == Qt::Key_Escape && state_.anyMenuOpen() && options_.fitShot.empty()) {
        state_.closeMenus();
        placeKeepMenu();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ChromeMenuView::scheduleRelayout()
{
    if (!options_.onRelayout) return;
    std::weak_ptr<int> alive = alive_;
    QTimer::singleShot(0, this, [this, alive] {
        if (!alive.expired() && options_.onRelayout) options_.onRelayout(0.25);
    });
}

void ChromeMenuView::chooseKeepAwake(const KeepChoiceRow& row)
{
    KeepAwakeMenu::choose(*model_, row);
    state_.closeMenus();
    placeKeepMenu();
}

} // namespace bexo
