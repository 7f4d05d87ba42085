#pragma once
// The full popover: the page the user is on (home stack, Pomodoro,
// settings, journal), the footer and the overlay menus, sized 360 points
// wide. It asks the panel to re-fit whenever its content changes. Built
// fresh when the popover opens, unless the last one still stands as a
// fresh one would (`reappear`).

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QEasingCurve>
#include <QPixmap>
#include <QWidget>

#include "app/model/TimerModel.h"
#include "app/popover/PopoverState.h"
#include "app/popover/DictationAnnouncements.h"
#include "app/popover/KeepAwakeMenu.h"
#include "app/popover/MenuOpeningChoice.h"
#include "app/services/AppNotificationCenter.h"
#include "app/settings/SettingsFrame.h"
#include "core/foundation/Signal.h"

class QVBoxLayout;

namespace bexo {

class FieldDictationSession;
class HomePage;
class HotkeyController;
class KeepAwakeMenuView;
class HotkeyRecorder;
class MenuEscapeMonitor;
class PopoverFooter;
class SettingsPageView;
struct StillPicture;

class PopoverView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 360;

    struct Options {
        std::function<void()> onDismiss;
        // Re-fit the panel, animated over the given seconds.
        std::function<void(double)> onRelayout;
        std::function<void(bool)> onSettingsOpen;
        bool startOnSettings = false;
        // Drawn as a still picture (the popover's views find it): one that
        // names a page stands settled at once; none in the app.
        std::shared_ptr<const StillPicture> still;
        // Whether dictation is starting or listening; none: asks the
        // dictation (`speech`).
        std::function<bool()> dictating;
        // Where "vesk.showSettings", "vesk.popoverWillHide", "vesk.openPomodoro"
        // and "vesk.dictateTimers" come from; none hears nothing.
        std::shared_ptr<AppNotificationCenter> notifications;
        // Where the dictation announcements go; none says nothing.
        std::shared_ptr<Announcer> announcer;
        // Whether this start or stop of listening came from the dictate hot
        // key (asking clears the mark), and that key's combination.
        std::function<bool()> consumeDictateHotkey = [] { return false; };
        std::function<std::string()> dictateCombination = [] { return std::string(); };
        // Plays the level-change haptic; only called while the model's
        // "pull haptics" setting is on.
        std::function<void()> levelChangeHaptic;
        // The main screen's visible height; none without a screen.
        std::function<std::optional<double>()> visibleScreenHeight;
        // The login item for "Open at login"; none reads off.
        std::function<bool()> loginEnabled;
        std::function<void(bool)> setLoginEnabled;
        std::function<std::optional<std::string>()> loginWarning;
        // Clears the hot keys' suspension and registers them again; none:
        // the hot-key controller's own, when there is one.
        std::function<void()> resumeHotkeys;
        // The hot keys the Shortcuts page records into; none: the status
        // item's installed controller.
        std::function<std::shared_ptr<HotkeyController>()> hotkeys;
        // Opens the desktop's notification settings; none: the desktop's
        // own program, if any.
        std::function<void()> openNotificationSettings;
        // Whether the one-time note on the top bar is due as the menu opens
        // on a page that shows notes; asking takes it. None: no note.
        std::function<bool()> takeTopBarNote;
        // Quits the app; none: stops the alarm and quits.
        std::function<void()> quit;
        // The app's dictation for the composer; none: the live one, if any.
        // The menu view follows its flags, and ends it (keeping its text)
        // and clears its notices when the popover hides.
        std::shared_ptr<FieldDictationSession> speech;
        // A built-in screen with a camera housing: an automatic start
        // closes the popover instead of offering "Undo".
        bool notchedBuiltIn = false;
    };

    PopoverView(std::shared_ptr<TimerModel> model, Options options, QWidget* parent = nullptr);
    ~PopoverView() override;

    const PopoverState& state() const { return state_; }
    void setPage(PopoverPage page);
    void setKeepMenu(bool open);
    void setComposerOpen(bool open);
    void setSettingsSub(std::optional<SettingsSection> section);

    // Moves to the opening choice's page and focus (not in a still picture).
    void applyOpeningPage();
    // The popover opens again on this view. It serves again, doing what a
    // view does when it appears, when it stands as a fresh one would stand
    // (the opening page, no menu, drawer, sub-page, preview or undo); false
    // when a fresh one must be built.
    bool reappear();
    void openSettings();
    // The panel is about to hide: menus close, drawers clear.
    void popoverWillHide();

    // The home page's measured heights of its whole stack and of its timer
    // list; re-fits the panel when the list's visible height changes.
    void noteTimerMeasures(double stack, double list);
    // The focused timer's armed length changed.
    void armedLengthChanged(double seconds);

    // A text link with a symbol ("New timer"): closes any open menu, then
    // acts.
    QWidget* modeLink(const QString& title, const std::string& symbol, std::function<void()> action, QWidget* parent);

    // Dictation: the listening flag changed, nothing was caught, the
    // composer's reading of its sentence changed.
    void listeningChanged(bool was, bool now);
    void missedCatch();
    void setSentencePreview(std::optional<AnnouncedPreview> preview);
    const DictationAnnouncements& announcements() const { return *announcements_; }

    QWidget* keepChip() const;
    QWidget* journalChip() const;
    const KeepAwakeMenuView* keepMenu() const { return keepMenu_; }
    // The clear layer under an open keep-awake menu: a click on it closes
    // the menus.
    QWidget* dismissLayer() const { return dismissLayer_; }
    // The settings page while it shows.
    SettingsPageView* settingsPage() const { return settingsPage_; }
    // The home page (timer stack and composer) while it shows.
    HomePage* homePage() const { return homePage_; }
    const HotkeyRecording& recording() const { return recording_; }
    HotkeyRecording& recording() { return recording_; }
    // The Shortcuts page's recorder over the installed hot-key controller,
    // made on first use; none without a controller. Hiding the popover ends
    // its recording.
    HotkeyRecorder* hotkeyRecorder();
    // Whether the water hint shows above the page.
    bool showsWaterHint() const { return state_.showWaterHint; }

    // Always the popover's width: the stack's size constraint follows the
    // page's own minimum, which is narrower on some pages (the journal), and
    // its own hint is as wide as the longest line unwrapped (the welcome's
    // ledes). As tall as the content is at that width, its text wrapped.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuildPage();
    void changePage(PopoverPage page, int fadeMs, QEasingCurve::Type curve);
    // Whether changes move on screen: not in a still picture, not hidden, not
    // with reduced motion.
    bool animates() const;
    // A still picture of a named page.
    bool stillPage() const;
    // The view as it looks now, when the change that follows will fade.
    QPixmap snapshot();
    void hideKeepMenu(bool fades = true);
    void refreshFooter();
    // Shows, moves or hides the keep-awake menu; `fades` unless the chip
    // itself opened or closed it.
    void placeKeepMenu(bool fades = true);
    void scheduleRelayout();
    void chooseKeepAwake(const KeepChoiceRow& row);
    void closeMenus();
    void welcomeMayHaveEnded();
    // On the next turn, once a change has landed whole: the Pomodoro page
    // shows the what's-new sheet exactly while the model says so.
    void whatsNewMayHaveChanged();
    // On the next turn: the rows above the page follow the notification
    // service's warning, when it changed.
    void warningMayHaveChanged();
    // The warning the rows above the page show now; none without one.
    std::optional<std::string> warningRow() const;
    void followFocusedArming();
    void followSpeechLines();
    bool dictating() const;
    void addNoticeRows();
    // Takes the top bar's note when it is due and the page shows notes.
    bool takeTopBarNote();
    std::optional<double> visibleHeight() const;
    std::shared_ptr<HotkeyController> hotkeyController() const;
    QWidget* makeSettingsPage(QWidget* parent);
    QWidget* makeWelcome(QWidget* parent);
    QWidget* makeWhatsNew(QWidget* parent);
    // The home page and the dictation it follows (PopoverHome.cpp).
    QWidget* makeHomePage(QWidget* parent);
    void watchSpeech();
    void scheduleFieldRelayout();

    std::shared_ptr<TimerModel> model_;
    Options options_;
    PopoverState state_;
    QVBoxLayout* stack_;
    QWidget* page_ = nullptr;
    // The warning row and the water hint above the page.
    std::vector<QWidget*> notices_;
    PopoverFooter* footer_ = nullptr;
    SettingsPageView* settingsPage_ = nullptr;
    HomePage* homePage_ = nullptr;
    bool buildingPage_ = false;
    std::shared_ptr<FieldDictationSession> speech_;
    bool speechListening_ = false;
    bool speechMissed_ = false;
    Subscription speechWatch_;
    std::unique_ptr<SettingsHaptics> settingsHaptics_;
    HotkeyRecording recording_;
    KeepAwakeMenuView* keepMenu_;
    QWidget* dismissLayer_;
    MenuEscapeMonitor* escape_ = nullptr;
    std::unique_ptr<DictationAnnouncements> announcements_;
    std::unique_ptr<HotkeyRecorder> recorder_;
    // The dictation's four notice flags last seen: a change re-fits.
    std::array<bool, 4> speechLines_ {};
    Subscription speechLinesChanged_;
    bool showedWelcome_ = false;
    // The keep-awake menu is fading out.
    bool keepMenuClosing_ = false;
    bool warningCheckQueued_ = false;
    // The one-time note on the top bar shows above the page until the
    // popover hides.
    bool showTopBarNote_ = false;
    bool footerQueued_ = false;
    // The warning the rows above the page were built with.
    std::optional<std::string> shownWarning_;
    bool whatsNewCheckQueued_ = false;
    // The page on show holds the what's-new sheet.
    bool showingWhatsNew_ = false;
    std::optional<Uuid> reflectionID_;
    Subscription focusedArming_;
    std::vector<Subscription> subscriptions_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace bexo
