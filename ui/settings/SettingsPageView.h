#pragma once
// The popover's settings page: a fixed-height frame with the header (Back
// and the title) over a scroll area that holds the main settings page or one
// open sub-page, fading out under the header. It plays a light notch while
// it scrolls and leaves on Back and Escape.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "app/popover/PopoverState.h"
#include "app/settings/SettingsFieldCommit.h"
#include "app/settings/SettingsFrame.h"
#include "core/foundation/Signal.h"
#include "ui/settings/MainSettingsPage.h"
#include "ui/settings/SettingsRowBuilder.h"

class QScrollArea;
class QVBoxLayout;

namespace bexo {

class AppUpdater;
class HotkeyController;
class MenuEscapeMonitor;
class SettingsMenuLayer;
class HotkeyRecorder;
class TimerModel;

class SettingsPageView : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        // The popover's own state; the page reads and writes it.
        PopoverState* state = nullptr;
        SettingsHaptics* haptics = nullptr;
        HotkeyRecording* recording = nullptr;
        std::function<void(PopoverPage)> setPage;
        // The sub-page or the About page changed: the popover re-fits.
        std::function<void()> relayout;
        std::optional<double> visibleHeight;
        bool screenHasNotch = false;
        LoginRowSource login;
        std::function<std::string()> openHotkey;
        // Clears the hot keys' suspension and registers them again.
        std::function<void()> resumeHotkeys;
        std::function<void()> openNotificationSettings;
        std::function<void()> quit;
        // The hot keys the Shortcuts page records into and the popover's
        // recorder over them; without both the page has no rows.
        std::shared_ptr<HotkeyController> hotkeys;
        HotkeyRecorder* recorder = nullptr;
        // The rows other pages build, for the row builder.
        SettingsRowBuilder::Delegates rowDelegates;
    };

    SettingsPageView(std::shared_ptr<TimerModel> model, Hooks hooks, QWidget* parent = nullptr);
    ~SettingsPageView() override;

    double pageHeight() const;
    void back();
    void escape();
    void openSub(std::optional<SettingsSection> section);
    // Shows About and updates, its drawer open or closed.
    void openAbout(bool drawerOpen = false);
    QScrollArea* scrollArea() const { return scroll_; }
    MainSettingsPage* mainPage() const { return main_; }
    QWidget* backButton() const { return backButton_; }
    QString title() const;
    class AboutBody* aboutBody() const { return aboutBody_; }

    SettingsRowBuilder& rowBuilder() { return *builder_; }
    HotkeyRecorder* recorder() const { return recorder_; }
    const SettingsMenuFrames& menuFrames() const { return rowState_->frames; }
    SettingsMenuLayer* menuLayer() const { return menuLayer_; }
    // Ends an open shortcut recording; the hot keys are registered again.
    void endRecording();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // As tall as the page shown needs, up to the page height.
    void fitHeight();
    void buildHeader();
    void rebuildBody();
    void scheduleRebuild();
    void noteScroll(double travel);
    MainSettingsPage::Hooks mainHooks();
    QWidget* subPage(SettingsSection section, QWidget* parent);
    // Shown whole, in a still picture of a settings page.
    bool shownWhole() const;
    void placeFade();
    void showAbout(bool about);
    SettingsRowBuilder::Context rowContext();
    // What the main page and the row builder share: the login item's source
    // whose changes rebuild the page, the notifications switch, the intro replay.
    LoginRowSource rebuildingLogin();
    void activateNotifications();
    void replayIntro();
    void noteMenuFrame(const std::string& id, QWidget* view);
    void refreshMenus();
    void scrolled();
    void recorderChanged();

    std::shared_ptr<TimerModel> model_;
    Hooks hooks_;
    QVBoxLayout* column_;
    QWidget* header_ = nullptr;
    QWidget* backButton_ = nullptr;
    class HeaderTitle* title_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* body_ = nullptr;
    QWidget* fade_ = nullptr;
    class AboutBody* aboutBody_ = nullptr;
    std::string shown_;
    // Where the main page stood when a sub-page opened.
    int mainOffset_ = 0;
    MainSettingsPage* main_ = nullptr;
    MenuEscapeMonitor* escape_ = nullptr;
    ScrollNotches notches_;
    // The commit token of the minutes and preset fields.
    SettingsFieldCommit fieldCommit_;
    HotkeyRecorder* recorder_ = nullptr;
    std::unique_ptr<SettingsRowBuilder> builder_;
    SettingsMenuLayer* menuLayer_ = nullptr;
    // What the rows keep while they are edited; shared with the row builder.
    std::shared_ptr<SettingsRowState> rowState_ = std::make_shared<SettingsRowState>();
    bool rebuildQueued_ = false;
    bool refreshQueued_ = false;
    bool fitQueued_ = false;
    std::vector<Subscription> subscriptions_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace bexo
