/*
 * Hosts the settings under a fixed header: the main page or a sub-page in a scroll area, or About
 * in its place. What shows is read from the popover state in the hooks; back, escape, openSub and
 * openAbout change that state and call rebuildBody, which replaces the body and restores the
 * scroll position. Changes of the model are queued and folded into one rebuild or refresh per
 * event loop turn. The page also measures open menus for the layer above it and fits its height to
 * its content. Without a popover state the main page simply stays.
 */
#include "ui/settings/SyncSettingsPage.h"
#include "ui/settings/SettingsPageView.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "app/hotkeys/HotkeyController.h"
#include "app/hotkeys/HotkeyRecorder.h"
#include "app/model/TimerModel.h"
#include "app/settings/SettingsRowContent.h"
#include "app/settings/SoundSettings.h"
#include "app/settings/MainSettingsActions.h"
#include "app/settings/NotificationSwitch.h"
#include "app/settings/SettingsCatalogue.h"
#include "app/settings/SettingsTexts.h"
#include "ui/controls/MenuEscapeMonitor.h"
#include "ui/controls/SettingsBounceProbe.h"
#include "ui/controls/KitButton.h"
#include "ui/controls/SectionBox.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/DrawPreferences.h"
#include "ui/design/Shapes.h"
#include "ui/design/Typefaces.h"
#include "ui/design/StillPicture.h"
#include "app/shell/AppDelegate.h"
#include "ui/settings/AboutPage.h"
#include "ui/settings/KeepAwakeSettingsPage.h"
#include "ui/settings/ModelBindings.h"
#include "ui/settings/QuickTimersSettingsPage.h"
#include "ui/settings/RemindersSettingsPage.h"
#include "ui/settings/DesktopSettingsOpener.h"
#include "ui/settings/SettingsMenuLayer.h"
#include "ui/settings/SettingsRowDelegates.h"
#include "ui/settings/HotkeyRowView.h"
#include "ui/settings/HotkeysPage.h"
#include "ui/settings/SoundSettingsPage.h"

namespace bexo {

namespace {

QString t(std::string_view english)
{
    return QString::fromStdString(settingsText(english));
}

constexpr int kSideMargin = 18;
constexpr int kFade = 8;
constexpr int kBodyMaxWidth = 360;

// The header's Back: a chevron in a 30-point ink circle.
class BackButton final : public KitButton {
public:
    explicit BackButton(QWidget* parent)
        : KitButton(ButtonLabel::symbolOnly("chevron.left", 12, DesignTokens::Weight::bold, QSizeF(30, 30)), parent)
    {
        setFixedSize(30, 30);
        setAccessibleName(t("Back"));
        setCursor(Qt::PointingHandCursor);
    }

protected:
    QPainterPath hitShape() const override
    {
        QPainterPath circle;
        circle.addEllipse(QRectF(rect()));
        return circle;
    }
    void paintButton(QPainter& painter) override
    {
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor ink = ThemeColors::color(DesignTokens::Swatches::ink, this);
        painter.setPen(QPen(ink, 1.5));
        painter.setBrush(Qt::NoBrush);
        // Inset by half the 1.5-point pen, so the stroke stays inside the widget: in a 30-point
        // button the circle's path is 28.5 wide.
        painter.drawEllipse(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75));
        label().draw(painter, QRectF(rect()), ink);
    }
};

// The paper colour fading to clear over the top 8 points of the scroll
// area, so rows slide out of sight under the header.
class TopFade final : public QWidget {
public:
    explicit TopFade(QWidget* parent)
        : QWidget(parent)
    {
        // The fade lies over the rows; without this it would take the clicks in the top 8 points
        // of the scroll area.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFixedHeight(kFade);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QColor paper = ThemeColors::color(DesignTokens::Swatches::paper, this);
        QColor clear = paper;
        clear.setAlpha(0);
        QLinearGradient fade(0, 0, 0, height());
        fade.setColorAt(0, paper);
        fade.setColorAt(1, clear);
        p.fillRect(rect(), fade);
    }
};

} // namespace

class HeaderTitle final : public QWidget {
public:
    explicit HeaderTitle(QWidget* parent)
        : QWidget(parent)
    {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFixedHeight(30);
    }
    // The height is fixed and the width is whatever the header leaves, so a new title needs a
    // repaint but no new layout.
    void setText(const QString& text)
    {
        text_ = text;
        update();
    }
    const QString& text() const { return text_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(ThemeColors::color(DesignTokens::Swatches::ink, this));
        p.setFont(Typefaces::font(DesignTokens::Fonts::title));
        p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text_);
    }

private:
    QString text_;
};

SettingsPageView::SettingsPageView(std::shared_ptr<TimerModel> model, Hooks hooks, QWidget* parent)
    : QWidget(parent)
    , model_(std::move(model))
    , hooks_(std::move(hooks))
    , column_(new QVBoxLayout(this))
{
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    // 0.48 applies when the model has no sound object. mainHooks uses the same number, and the two
    // have to agree.
    rowState_->alarmVolume = model_->sound() ? model_->sound()->volume() : 0.48;
    rowState_->alarmAutoStop = SoundSettings::storedAutoStop(model_->defaults());
    // The recorder is taken only together with the hot keys. Lacking either, recorder_ stays null
    // and the Shortcuts sub-page falls back to an empty frame.
    if (hooks_.hotkeys && hooks_.recorder) {
        // The popover owns the recorder; the page shows it while it lives.
        recorder_ = hooks_.recorder;
        // These callbacks capture the page, which is why the destructor has to replace them.
        recorder_->reduceMotion = [this] { return DrawPreferences::reduceMotion(this); };
        recorder_->onChange = [this] { recorderChanged(); };
        recorder_->onSettled = [this] {
            if (hooks_.haptics) hooks_.haptics->settingsHaptic(HapticPattern::levelChange, 0);
            if (hooks_.relayout) hooks_.relayout();
        };
    }
    // Runs before the builder is made, because rowContext passes on the delegates filled in here
    // and the recorder set above.
    SettingsRowDelegates::fillIn(
        hooks_.rowDelegates, model_, hooks_.haptics, { &fieldCommit_, [this] { openAbout(); } });
    builder_ = std::make_unique<SettingsRowBuilder>(rowContext());
    // A still picture shows the whole page: at least its height, more when the
    // content (a longer language) needs it.
    if (shownWhole())
        setMinimumHeight(int(pageHeight()));
    else
        setFixedHeight(int(pageHeight()));
    buildHeader();
    if (!shownWhole()) {
        scroll_ = new QScrollArea(this);
        scroll_->setFrameShape(QFrame::NoFrame);
        scroll_->setWidgetResizable(true);
        scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Clear without a style sheet: one here would restyle every field
        // of the rows, which would then draw the desktop's white boxes.
        scroll_->setAutoFillBackground(false);
        scroll_->viewport()->setAutoFillBackground(false);
        column_->addWidget(scroll_, 1);
        // A direct child outside the column layout, so that it can overlap the rows; placeFade
        // positions it.
        fade_ = new TopFade(this);
        escape_ = new MenuEscapeMonitor(
            true, [this] { escape(); }, this);
    }
    menuLayer_ = new SettingsMenuLayer(
        [this] {
            // The state is changed first, so that the menus already count as closed when the
            // builder is told.
            if (hooks_.state) hooks_.state->closeMenus();
            builder_->menusChanged();
        },
        this);
    if (scroll_) connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { scrolled(); });
    // Comes after the header and the builder: rebuildBody sets the title, and the pages it makes
    // draw rows from the builder.
    rebuildBody();

    // Values that add or remove rows rebuild the page; the rest only re-read.
    const auto rebuild = [this] { scheduleRebuild(); };
    subscriptions_.push_back(model_->settings().showBexo.changed().connect([rebuild](const bool&) { rebuild(); }));
    subscriptions_.push_back(model_->settings().ropeEnabled.changed().connect([rebuild](const bool&) { rebuild(); }));
    subscriptions_.push_back(model_->settings().pillOnNotch.changed().connect([rebuild](const bool&) { rebuild(); }));
    subscriptions_.push_back(model_->slots.changed().connect([rebuild](const TimerModel::Slots&) { rebuild(); }));
    subscriptions_.push_back(model_->notifications().objectWillChange.connect(rebuild));
    subscriptions_.push_back(
        model_->presets().presets.changed.connect([rebuild](const std::vector<TimerPreset>&) { rebuild(); }));
    // Any change of the model lands here, so it only refreshes the main page in place. While a
    // sub-page or About shows, main_ is null and nothing happens.
    subscriptions_.push_back(model_->objectWillChange.connect([this] {
        if (refreshQueued_) return;
        refreshQueued_ = true;
        std::weak_ptr<int> alive = alive_;
        QTimer::singleShot(0, this, [this, alive] {
            if (alive.expired()) return;
            refreshQueued_ = false;
            if (main_) main_->refresh();
        });
    }));
}

SettingsPageView::~SettingsPageView()
{
    // A field still being edited commits before the page goes.
    fieldCommit_.bump();
    // Leaving the page ends a recording so the hot keys work again.
    endRecording();
    // The recorder can outlive the page, and its callbacks point back to it. They are swapped only
    // after endRecording, which may still need them.
    if (recorder_) {
        recorder_->onChange = [] {};
        recorder_->onSettled = [] {};
        recorder_->reduceMotion = [] { return false; };
    }
}

// Callers use this without checking whether anything records. While the recorder is recording it
// is ended and the popover's copy of the state is reset; otherwise the popover's recording state
// is ended with the callback that resumes the hot keys.
void SettingsPageView::endRecording()
{
    if (recorder_ && recorder_->recording()) {
        // The recorder registers the hot keys again itself.
        recorder_->endRecording();
        if (hooks_.recording) *hooks_.recording = {};
        return;
    }
    if (hooks_.recording) hooks_.recording->end(hooks_.resumeHotkeys);
}

void SettingsPageView::recorderChanged()
{
    // The popover's recording state mirrors the recorder's.
    if (hooks_.recording && recorder_) {
        hooks_.recording->recordingHotkey = recorder_->recording();
        hooks_.recording->hotkeyInvalid = recorder_->invalid();
        hooks_.recording->hotkeyShake = recorder_->shake();
    }
    // The rows are looked up each time, since a rebuild replaces them and stored pointers would go
    // stale.
    if (body_)
        for (HotkeyRowView* row : body_->findChildren<HotkeyRowView*>()) row->refresh();
}

// Returns a copy of the login hooks whose setter also queues a rebuild. An empty setter stays
// empty; wrapped, it would look usable and throw when called.
LoginRowSource SettingsPageView::rebuildingLogin()
{
    LoginRowSource login = hooks_.login;
    // A change of the login item may bring or clear its warning.
    if (hooks_.login.setEnabled)
        login.setEnabled = [this, set = hooks_.login.setEnabled](bool on) {
            set(on);
            scheduleRebuild();
        };
    return login;
}

void SettingsPageView::activateNotifications()
{
    // The switch takes the haptics by reference, so without them the click has no effect.
    if (!hooks_.haptics) return;
    NotificationSwitch::activate(
        model_->notifications(), fieldBinding(model_, &AppSettings::notificationsEnabled), *hooks_.haptics, model_);
}

void SettingsPageView::replayIntro()
{
    if (!hooks_.recording) return;
    // Ends a recording first, then leaves for the pomodoro page only if the replay reports that it
    // went ahead.
    endRecording();
    if (MainSettingsActions::replayIntro(*model_, *hooks_.recording, hooks_.resumeHotkeys) && hooks_.setPage)
        hooks_.setPage(PopoverPage::pomodoro);
}

SettingsRowBuilder::Context SettingsPageView::rowContext()
{
    SettingsRowBuilder::Context context;
    context.model = model_;
    context.state = hooks_.state;
    context.haptics = hooks_.haptics;
    context.login = rebuildingLogin();
    context.openLoginSettings = [] { DesktopSettingsOpener::openStartupSettings(); };
    context.activateNotifications = [this] { activateNotifications(); };
    context.openNotificationSettings = hooks_.openNotificationSettings;
    context.replayIntro = [this] { replayIntro(); };
    context.quit = hooks_.quit;
    context.hotkeys = hooks_.hotkeys.get();
    context.recorder = recorder_;
    // The builder and the page work on the same row state: noteMenuFrame writes the measured
    // frames into it and refreshMenus reads them.
    context.rowState = rowState_;
    context.rebuild = [this] { scheduleRebuild(); };
    context.menusChanged = [this] { refreshMenus(); };
    context.menuMoved = [this](const std::string& id, QWidget* view) { noteMenuFrame(id, view); };
    context.delegates = hooks_.rowDelegates;
    return context;
}

// Records where a menu copy or the Focus button stands, in the page's coordinates, and redraws the
// menus if that changed.
void SettingsPageView::noteMenuFrame(const std::string& id, QWidget* view)
{
    // A view that is not inside the page cannot be mapped to it. This also drops late reports from
    // a body that was already taken out.
    if (!view || !isAncestorOf(view)) return;
    const QRect frame(view->mapTo(this, QPoint(0, 0)), view->size());
    SettingsMenuFrames& frames = rowState_->frames;
    QRect* slot = id == "alarmMenu" ? &frames.alarmMenu
        : id == "stopMenu"          ? &frames.stopMenu
        : id == "focusPill"         ? &frames.focusPill
                                    : nullptr;
    // An id other than the three above has no slot and is ignored.
    if (!slot) return;
    // Menus take only a measured frame; the Focus button one wider than 1 point.
    const bool usable = id == "focusPill" ? frame.width() > 1 : frame.width() > 1 && frame.height() > 1;
    // Stopping at an unchanged frame ends the chain in which a redraw moves the layout, the layout
    // reports the copy again, and the report asks for another redraw.
    if (!usable || *slot == frame) return;
    *slot = frame;
    // From here on the layer may draw the menu, so the copy goes blank and only keeps its room.
    // The cast gives null for the Focus button, which has no copy.
    if (auto* copy = qobject_cast<SettingsMenuCopy*>(view))
        copy->setDrawnByPage(!SettingsMenus::copyShows(frame.width()));
    refreshMenus();
}

void SettingsPageView::refreshMenus()
{
    if (!menuLayer_) return;
    SettingsMenuLayer::Input input;
    input.state = hooks_.state;
    input.frames = &rowState_->frames;
    const FocusSound current = model_->settings().focusSound.get();
    // Ring is 0, playOnce is 1, and any other sound counts as 2, which keeps the index within the
    // menu's three items.
    input.focusIndex = current == FocusSound::ring ? 0 : current == FocusSound::playOnce ? 1 : 2;
    input.heightLimit = pageHeight();
    menuLayer_->refresh(input, builder_->alarmChoices(), builder_->stopChoices(), builder_->focusChoices());
}

void SettingsPageView::scrolled()
{
    if (!body_) return;
    // Scrolling moves the body as a whole, so the copies inside it get no move event of their own
    // and have to be asked for their frame.
    for (SettingsMenuCopy* copy : body_->findChildren<SettingsMenuCopy*>()) copy->reportFrame();
    // The Focus button has no copy that reports, so its frame is measured directly.
    for (QWidget* pill : body_->findChildren<QWidget*>("focusMenuButton")) noteMenuFrame("focusPill", pill);
    // A recording whose field scrolled out of sight ends.
    if (!recorder_ || !recorder_->recording() || !scroll_) return;
    for (HotkeyRowView* row : body_->findChildren<HotkeyRowView*>()) {
        if (row->action() != *recorder_->recording()) continue;
        QWidget* field = row->field();
        const QRect inViewport(field->mapTo(scroll_->viewport(), QPoint(0, 0)), field->size());
        if (field->width() > 1 && field->height() > 1 && !inViewport.intersects(scroll_->viewport()->rect()))
            endRecording();
    }
}

// True while the page is drawn for a still picture whose page name begins with "settings". It then
// has no scroll area, fade or Escape monitor, and a minimum height instead of a fixed one.
bool SettingsPageView::shownWhole() const
{
    const StillPicture* picture = StillPicture::of(this);
    return picture && std::string_view(picture->page).starts_with("settings");
}

double SettingsPageView::pageHeight() const
{
    return SettingsFrame::pageHeight(shownWhole(), hooks_.visibleHeight);
}

// While the page scrolls, the hint is the height that the constructor or fitHeight fixed last, so
// a layout that asks does not undo the fitting.
QSize SettingsPageView::sizeHint() const
{
    return { kBodyMaxWidth, shownWhole() ? int(pageHeight()) : height() };
}

void SettingsPageView::fitHeight()
{
    if (shownWhole() || !header_) return;
    // While About shows, body_ is an empty body in the hidden scroll area, so About's own body is
    // the one to measure.
    QWidget* shown = aboutBody_ ? static_cast<QWidget*>(aboutBody_) : body_;
    if (!shown || !shown->layout()) return;
    const int width = kBodyMaxWidth;
    QLayout* layout = shown->layout();
    // Wrapped text grows taller as it gets narrower, so the height is asked for at 360 points. The
    // plain size hint serves only layouts whose height does not depend on the width.
    const int content
        = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height();
    const int fitted = int(SettingsFrame::fittedHeight(header_->sizeHint().height() + content, pageHeight()));
    // The minimum is compared too, because the page may happen to have the right height without
    // being fixed to it. Returning here also ends the cycle of a relayout causing another layout
    // request.
    if (fitted == height() && minimumHeight() == fitted) return;
    setFixedHeight(fitted);
    if (hooks_.relayout) hooks_.relayout();
}

bool SettingsPageView::eventFilter(QObject* watched, QEvent* event)
{
    // A sub-page that redraws itself (a choice shows more fields) asks for
    // a new layout: the page follows its height.
    if (event->type() == QEvent::LayoutRequest && (watched == body_ || watched == aboutBody_) && !fitQueued_) {
        // One layout pass can send several requests. They are folded into one fitting on the next
        // turn, and the event itself is passed on, not consumed.
        fitQueued_ = true;
        std::weak_ptr<int> alive = alive_;
        QTimer::singleShot(0, this, [this, alive] {
            if (alive.expired()) return;
            fitQueued_ = false;
            fitHeight();
        });
    }
    return QWidget::eventFilter(watched, event);
}

void SettingsPageView::buildHeader()
{
    header_ = new QWidget(this);
    auto* row = new QHBoxLayout(header_);
    row->setContentsMargins(kSideMargin, 16, kSideMargin, 6);
    row->setSpacing(10);
    auto* back = new BackButton(header_);
    // Written `this->back()` because the local button hides the method of the same name.
    connect(back, &QAbstractButton::clicked, this, [this] { this->back(); });
    backButton_ = back;
    row->addWidget(back);
    title_ = new HeaderTitle(header_);
    row->addWidget(title_, 1);
    column_->addWidget(header_);
}

QString SettingsPageView::title() const
{
    return title_->text();
}

// About lies on top of the page it was opened from, so it is closed first and settingsSub is left
// alone, which brings that page back. Otherwise SettingsNavigation::back either names a popover
// page to leave for or returns nothing, and the body is then rebuilt from the state.
void SettingsPageView::back()
{
    endRecording();
    if (!hooks_.state) return;
    if (hooks_.state->showsAbout) {
        hooks_.state->showsAbout = false;
        hooks_.state->updatesDrawerOpen = false;
        rebuildBody();
        if (hooks_.relayout) hooks_.relayout();
        return;
    }
    if (const auto page = SettingsNavigation::back(*hooks_.state)) {
        if (hooks_.setPage) hooks_.setPage(*page);
        return;
    }
    rebuildBody();
    if (hooks_.relayout) hooks_.relayout();
}

void SettingsPageView::escape()
{
    // Escape while a shortcut records ends the recording, and only that.
    const bool recording
        = (recorder_ && recorder_->recording()) || (hooks_.recording && hooks_.recording->recordingHotkey);
    // `recording` had to be read before this call ends the recording. Read afterwards it would be
    // false, and the same key press would also leave the page.
    endRecording();
    if (recording || !hooks_.state) return;
    if (const auto page = SettingsNavigation::escape(*hooks_.state)) {
        if (hooks_.setPage) hooks_.setPage(*page);
        return;
    }
    rebuildBody();
    if (hooks_.relayout) hooks_.relayout();
}

// An empty section leads back to the main page.
void SettingsPageView::openSub(std::optional<SettingsSection> section)
{
    if (!hooks_.state) return;
    hooks_.state->settingsSub = section;
    rebuildBody();
    if (hooks_.relayout) hooks_.relayout();
}

// The open sub-page is not cleared, so that back can return to it from About.
void SettingsPageView::openAbout(bool drawerOpen)
{
    if (!hooks_.state) return;
    hooks_.state->showsAbout = true;
    hooks_.state->updatesDrawerOpen = drawerOpen;
    rebuildBody();
    if (hooks_.relayout) hooks_.relayout();
}

// Waiting for the next turn folds several changes into one rebuild. It also lets the handler of a
// row that caused the change finish before that row is replaced.
void SettingsPageView::scheduleRebuild()
{
    if (rebuildQueued_) return;
    rebuildQueued_ = true;
    std::weak_ptr<int> alive = alive_;
    QTimer::singleShot(0, this, [this, alive] {
        if (alive.expired()) return;
        rebuildQueued_ = false;
        // These pages redraw from their owners themselves and keep what is
        // being typed; a rebuild would throw that away.
        const auto sub = hooks_.state ? hooks_.state->settingsSub : std::nullopt;
        const bool redrawsItself = sub
            && (*sub == SettingsSection::reminders || *sub == SettingsSection::keepAwake
                || *sub == SettingsSection::timers || *sub == SettingsSection::sync);
        // With About on top, the sub-page underneath is not the one on screen, so the exception
        // does not hold and the rebuild goes ahead.
        if (redrawsItself && !(hooks_.state && hooks_.state->showsAbout)) return;
        rebuildBody();
    });
}

// Made anew for each main page, so the volume handed over is the current one.
MainSettingsPage::Hooks SettingsPageView::mainHooks()
{
    MainSettingsPage::Hooks hooks;
    hooks.haptics = hooks_.haptics;
    hooks.screenHasNotch = hooks_.screenHasNotch;
    hooks.alarmVolume = model_->sound() ? model_->sound()->volume() : 0.48;
    hooks.login = rebuildingLogin();
    hooks.openHotkey = hooks_.openHotkey;
    hooks.openSub = [this](SettingsSection section) { openSub(section); };
    hooks.openAbout = [this] { openAbout(); };
    hooks.replayIntro = [this] { replayIntro(); };
    hooks.selectSound = [this](FinishSound sound) {
        if (hooks_.haptics && hooks_.state)
            MainSettingsActions::selectSound(*model_, sound, *hooks_.haptics, *hooks_.state);
    };
    hooks.activateNotifications = [this] { activateNotifications(); };
    hooks.openBexoNotificationSettings = hooks_.openNotificationSettings;
    hooks.quit = hooks_.quit;
    hooks.loginWarningRow
        = [this](QWidget* parent) { return builder_->settingsRowView(SettingsRowID::loginWarning, parent); };
    return hooks;
}

QWidget* SettingsPageView::subPage(SettingsSection section, QWidget* parent)
{
    if (section == SettingsSection::sound) {
        SoundSettingsPage::Hooks hooks;
        hooks.haptics = hooks_.haptics;
        // Without a way to read the Focus permission it counts as not determined yet.
        hooks.focus = model_->focusAccess().reading ? model_->focusAccess().reading().permission
                                                    : FocusPermission::notDetermined;
        hooks.requestFocus = model_->focusAccess().requestAccess;
        hooks.openFocusSettings = hooks_.openNotificationSettings;
        return new SoundSettingsPage(model_, std::move(hooks), parent);
    }
    // Without hot keys or a recorder this falls through to the empty frame at the end of the
    // method.
    if (section == SettingsSection::shortcuts && hooks_.hotkeys && recorder_)
        return new HotkeysPage(model_, *hooks_.hotkeys, *recorder_, parent);
    // The sub-pages built from bands of catalogue rows.
    if (section == SettingsSection::general || section == SettingsSection::pomodoro
        || section == SettingsSection::look) {
        auto* bands = new QWidget(parent);
        bands->setObjectName(QString::fromUtf8(toText(section).data()) + "Bands");
        auto* column = new QVBoxLayout(bands);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        const SettingsListing listing { hooks_.screenHasNotch, model_->cloudSyncLink() != nullptr };
        // A band for which the builder returns no view is skipped, so it leaves no gap in the
        // column.
        for (const SettingsBand& band :
            SettingsCatalogue::bands(section, SettingsCatalogue::onMainSettingsPage(), listing))
            if (QWidget* view = builder_->settingsBand(band, bands)) {
                view->setObjectName(QString::fromStdString(band.id()));
                column->addWidget(view);
            }
        return bands;
    }
    if (section == SettingsSection::reminders) return new RemindersSettingsPage(model_, parent);
    if (section == SettingsSection::sync) return new SyncSettingsPage(nullptr, parent);
    if (section == SettingsSection::keepAwake) return new KeepAwakeSettingsPage(model_, &fieldCommit_, parent);
    if (section == SettingsSection::timers)
        return new QuickTimersSettingsPage(model_, hooks_.haptics, &fieldCommit_, parent);
    // A page without its owner (the Shortcuts page without hot keys).
    auto* frame = new SectionBox(std::nullopt, std::nullopt, parent);
    auto* room = new QWidget(frame);
    room->setFixedHeight(120);
    frame->addRow(room);
    return frame;
}

// Replaces the whole body with the page that the popover state asks for. The order matters: the
// scroll position is read while the old body still stands, and set again only after the new one is
// laid out.
void SettingsPageView::rebuildBody()
{
    const std::optional<SettingsSection> sub = hooks_.state ? hooks_.state->settingsSub : std::nullopt;
    const bool about = hooks_.state && hooks_.state->showsAbout;
    // A name for the page that shows, kept in shown_ to tell a redraw of the same page from a
    // change of page. About wins over an open sub-page.
    const std::string shown = about ? "about" : sub ? std::string(toText(*sub)) : "main";
    // A field still being edited commits before its page is replaced.
    fieldCommit_.bump();
    // The same page keeps its place, and the main page the place it had
    // when a sub-page opened from one of its rows; another one starts at
    // the top.
    const int current = scroll_ ? scroll_->verticalScrollBar()->value() : 0;
    // Take the main page scrolled to 240: opening a sub-page stores 240 in mainOffset_ and starts
    // the sub-page at 0, and going back finds shown == "main" and restores 240.
    if (shown_ == "main" && shown != "main") mainOffset_ = current;
    const int offset = shown == shown_ ? current : shown == "main" ? mainOffset_ : 0;
    shown_ = shown;
    // Set before showAbout, which replaces it with its own title when About is open.
    title_->setText(sub ? QString::fromStdString(SettingsCatalogue::title(*sub)) : t("Settings"));
    showAbout(about);

    auto* body = new QWidget;
    body->setMaximumWidth(kBodyMaxWidth);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(kSideMargin, 4, kSideMargin, 12);
    column->setSpacing(12);
    // The former main page goes away with the old body, so a refresh that is still queued must not
    // find it.
    main_ = nullptr;
    if (about) {
        // About stands in the frame's column instead of the scroll.
    } else if (sub) {
        column->addWidget(subPage(*sub, body));
    } else {
        main_ = new MainSettingsPage(model_, mainHooks(), body);
        column->addWidget(main_);
    }
    column->addStretch(1);
    // Has no size and takes part only by reporting the scroll travel, which noteScroll turns into
    // haptic ticks.
    auto* probe = new SettingsBounceProbe([this](double travel) { noteScroll(travel); }, body);
    probe->setFixedSize(0, 0);

    QWidget* old = body_;
    body_ = body;
    if (scroll_) {
        // setWidget deletes the widget it replaces at once. Taking the old body out first hands it
        // back, so that it can be deleted later, when a click handler in one of its rows has
        // returned.
        if (old) scroll_->takeWidget();
        // The scroll area sizes the body by its height for the width; its
        // minimum, which the wrapped rows give at their narrowest, would
        // add an empty page under the last row.
        body->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
        scroll_->setWidget(body);
        // The rows stand on the page's paper, not the desktop's window colour.
        body->setAutoFillBackground(false);
        // Lays the rows out now, so that the scroll bar knows its new range. Without this the
        // offset could be cut down to a range that does not fit the new body.
        body->layout()->activate();
        scroll_->verticalScrollBar()->setValue(offset);
    } else {
        if (old) column_->removeWidget(old);
        column_->addWidget(body, 1);
    }
    if (old) {
        old->hide();
        old->deleteLater();
    }
    // The bodies are new, so each needs the filter again; without it fitHeight would not hear
    // about rows that appear or go.
    body->installEventFilter(this);
    if (aboutBody_) aboutBody_->installEventFilter(this);
    // These steps need the new body in place. The fitting comes last, since it can ask the popover
    // for a new layout.
    placeFade();
    refreshMenus();
    fitHeight();
}

// Removes the former About body even when About stays open, so a rebuild always starts it afresh.
void SettingsPageView::showAbout(bool about)
{
    if (aboutBody_) {
        column_->removeWidget(aboutBody_);
        aboutBody_->hide();
        aboutBody_->deleteLater();
        aboutBody_ = nullptr;
    }
    // About keeps the pages' header, with its own title; its body stands in
    // for the scroll.
    if (scroll_) scroll_->setVisible(!about);
    if (fade_) fade_->setVisible(!about);
    if (!about) return;
    title_->setText(t("About"));
    AboutBody::Hooks hooks;
    const StillPicture* picture = StillPicture::of(this);
    // An updater given by the still picture takes precedence over the one of the running app.
    hooks.updater = picture && picture->updater ? picture->updater : AppDelegate::runningUpdater();
    // A pointer into the popover state and not a copy, so whether the drawer is open survives a
    // rebuild of About.
    hooks.drawerOpen = hooks_.state ? &hooks_.state->updatesDrawerOpen : nullptr;
    hooks.relayout = hooks_.relayout;
    aboutBody_ = new AboutBody(model_, std::move(hooks), this);
    // Goes right under the header with the stretch, in the room that the hidden scroll area gives
    // up.
    column_->insertWidget(column_->indexOf(header_) + 1, aboutBody_, 1);
}

// No layout manages the fade, so it has to be moved along with the scroll area and raised above it
// by hand.
void SettingsPageView::placeFade()
{
    if (!fade_ || !scroll_) return;
    fade_->setGeometry(scroll_->x(), scroll_->y(), scroll_->width(), kFade);
    fade_->raise();
}

void SettingsPageView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeFade();
    // The menu layer is outside the layout as well. While hidden it can be left alone, because its
    // next refresh sets the geometry.
    if (menuLayer_ && menuLayer_->isVisible()) menuLayer_->setGeometry(rect());
}

// Passes on the distance without its direction, so scrolling up counts like scrolling down. A tick
// plays only when the notch counter says one is due, while the travel is stored in the popover
// state each time.
void SettingsPageView::noteScroll(double travel)
{
    if (!hooks_.haptics) return;
    if (notches_.note(std::abs(travel), model_->clock().now(), hooks_.haptics->hapticsOn()))
        hooks_.haptics->settingsHaptic(HapticPattern::alignment, 0);
    if (hooks_.state) hooks_.state->scrollTravel = notches_.travel();
}

// Outside a still picture the page paints no background of its own and lets what lies behind it
// show.
void SettingsPageView::paintEvent(QPaintEvent*)
{
    if (!shownWhole()) return;
    // A still picture shows the whole page on the paper tile colour.
    QPainter p(this);
    p.fillRect(rect(), ThemeColors::color(DesignTokens::Swatches::paper, this));
}

} // namespace bexo
