#pragma once
// The popover's home page: the large card of the most important timer
// (with "Undo" over it just after an automatic start), the composer or the
// idle Pomodoro set-up, the list of the other timers, the journal's
// reflection card and the water row. The footer follows it in the menu.
// Each section is rebuilt only when what it shows changed: a running card
// repaints itself, and the composer keeps its card while the user types.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "app/model/TimerModel.h"
#include "app/popover/AutostartUndo.h"
#include "app/popover/PopoverState.h"
#include "app/popover/HomeStack.h"
#include "core/foundation/Signal.h"

class QAbstractButton;
class QScrollArea;
class QVBoxLayout;

namespace bexo {

class ComposerView;
class FieldDictationSession;

class HomePage final : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        PopoverState* state = nullptr;
        // The app's dictation; none: no mic, no speech lines.
        std::shared_ptr<FieldDictationSession> speech;
        // Re-fit the popover; re-fit now and again after the field grew.
        std::function<void()> relayout;
        std::function<void()> fieldRelayout;
        std::function<void()> openSettings;
        // The settings page at the Pomodoro lengths.
        std::function<void()> openPomodoroLengths;
        // Closes the popover.
        std::function<void()> dismiss;
        // The footer's kind of text link ("New timer").
        std::function<QWidget*(const QString&, const std::string&, std::function<void()>, QWidget*)> modeLink;
        // The other-timer rows measured this tall; and the tallest the list may be.
        std::function<void(double)> listMeasured;
        std::function<double()> listLimit;
        // The composer's sentence preview changed (for the announcements).
        std::function<void(const std::optional<SentencePreview>&)> previewChanged;
        // A high-priority screen-reader line.
        std::function<void(const std::string&)> announce;
        // A built-in screen with a camera housing (never on Linux): an
        // automatic start closes the popover instead of offering "Undo".
        bool notchedBuiltIn = false;
    };

    HomePage(std::shared_ptr<TimerModel> model, Hooks hooks, QWidget* parent = nullptr);
    ~HomePage() override;

    // Reads the model again and rebuilds what changed; the model's changes
    // call it one turn of the event loop later.
    void refresh();

    QWidget* bigCard() const { return bigCard_; }
    QAbstractButton* undoButton() const { return undo_; }
    QAbstractButton* newTimerLink() const { return newTimer_; }
    ComposerView* composer() const { return composer_; }
    QAbstractButton* startPomodoroButton() const { return startPomodoro_; }
    const std::vector<QWidget*>& otherRows() const { return rows_; }
    QScrollArea* list() const { return scroll_; }
    // Timers started from the field: "Undo" for a moment, or the popover closes.
    void finishAutostart(const std::vector<Uuid>& ids);
    void undoAutostart();
    // Sizes the list to its limit now; answers whether its height changed.
    bool relimitList();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The pieces of the journal's own views that stand on this page; none
    // until the journal provides them.
    QWidget* makeIntentionField(QWidget* parent);
    QWidget* makeReflectionCard(QWidget* parent);

    void queueRefresh();
    void watchSlots();
    void rebuildBig(const TimerModel::Slot& big);
    void rebuildComposer();
    void rebuildOthers(const TimerModel::Slots& others);
    void rebuildReflection();
    void placeUndo();
    void sizeList();

    struct ComposerKey {
        HomeStack::ComposerArea area = HomeStack::ComposerArea::composer;
        bool setUp = false;
        bool pomodoroOnPage = false;
        bool operator==(const ComposerKey&) const = default;
    };

    // First, so the members built after it can hold it weakly.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::shared_ptr<TimerModel> model_;
    Hooks hooks_;
    PopoverState& state_;
    AutostartUndo undoWindow_;
    QVBoxLayout* column_;
    QWidget* bigSection_;
    QWidget* composerSection_;
    QWidget* othersSection_;
    QWidget* reflectionSection_;
    QWidget* bigCard_ = nullptr;
    QAbstractButton* undo_ = nullptr;
    QAbstractButton* newTimer_ = nullptr;
    QAbstractButton* startPomodoro_ = nullptr;
    ComposerView* composer_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* rowsBox_ = nullptr;
    std::vector<QWidget*> rows_;
    int listSettling_ = 0;
    bool measurePending_ = false;

    std::optional<std::pair<Uuid, HomeStack::BigCard>> bigKey_;
    bool builtBig_ = false;
    std::optional<ComposerKey> composerKey_;
    std::optional<std::vector<Uuid>> othersKey_;
    std::optional<std::optional<Uuid>> reflectionKey_;
    std::size_t activeCount_;
    bool refreshQueued_ = false;
    std::vector<Subscription> modelWatch_;
    std::vector<Subscription> slotWatch_;
};

} // namespace bexo
