#pragma once
// The composer's column on the home page: the idle timer's bare card (or
// the queued length in large type when there is none), the speech status
// line, "Couldn't read that", the sentence preview, the length dial, the
// quick presets and Start. It reads and writes the menu view's state
// through the composer's rules; the card is rebuilt only when another
// idle timer is shown, so typing into it is never interrupted.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "app/model/TimerModel.h"
#include "app/popover/PopoverState.h"
#include "ui/cards/RunningTimerCard.h"
#include "core/foundation/Signal.h"

class QAbstractButton;
class QVBoxLayout;

namespace bexo {

class DurationDial;
class FieldDictationSession;
class PresetChipsRow;
class QueuedClockView;
class SentencePreviewRow;
class KitLabel;
class SpeechStatusLineView;

// Ends the text editing in progress in the app's windows, which commits it.
void commitPendingEdit();

class ComposerView final : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        PopoverState* state = nullptr;
        // The app's dictation; none: no mic, no lines.
        std::shared_ptr<FieldDictationSession> speech;
        // The popover should re-fit (soon, and after the field grew).
        std::function<void()> relayout;
        std::function<void()> fieldRelayout;
        // Timers started from the field (typed length or sentence).
        std::function<void(const std::vector<Uuid>&)> autostarted;
        // The preview changed (for the dictation announcements).
        std::function<void(const std::optional<SentencePreview>&)> previewChanged;
        // A high-priority screen-reader line.
        std::function<void(const std::string&)> announce;
        // Start was pressed and the timer started.
        std::function<void()> started;
        // Ends any text editing in progress; none: `commitPendingEdit()`.
        std::function<void()> commitPendingEdit;
    };

    ComposerView(std::shared_ptr<TimerModel> model, Hooks hooks, QWidget* parent = nullptr);
    ~ComposerView() override;

    // Reads the model and the state again; the card is rebuilt only when
    // the idle timer it shows changed.
    void refresh();
    // The Start button's action.
    void start();
    // The card's live reading of its sentence.
    void takePreview(std::optional<SentencePreview> preview);
    // The card could not read its text.
    // The field's reading failed; `outOfRange`: it read a length no timer takes.
    void noteMiss(bool outOfRange = false);
    // The field was emptied: its miss line goes.
    void clearMiss();

    RunningTimerCard* card() const { return card_; }
    DurationDial* dial() const { return dial_; }
    PresetChipsRow* chips() const { return chips_; }
    QAbstractButton* startButton() const { return start_; }
    SpeechStatusLineView* speechLine() const { return speechLine_; }
    SentencePreviewRow* previewRow() const { return preview_; }
    bool showsMiss() const;
    bool showsQueuedClock() const;
    // The queued length's clock while no idle timer is shown, else none.
    QueuedClockView* queuedClock() const { return queuedClock_; }

private:
    void rebuildCard();
    QueuedClockView* makeQueuedClock();
    void startSentence(std::vector<PlannedTimer> timers);
    // The dial and the chips follow the length the clock reads.
    void followLength();
    void refreshSpeech();
    void refreshPreview();
    void watchShown();

    std::shared_ptr<TimerModel> model_;
    Hooks hooks_;
    PopoverState& state_;
    QVBoxLayout* column_;
    QWidget* cardSlot_;
    RunningTimerCard* card_ = nullptr;
    QueuedClockView* queuedClock_ = nullptr;
    std::optional<Uuid> shownID_;
    // What the card was built with of the dictation's state.
    CardSpeech cardSpeech_;
    SpeechStatusLineView* speechLine_;
    KitLabel* miss_;
    SentencePreviewRow* preview_;
    DurationDial* dial_;
    PresetChipsRow* chips_;
    QAbstractButton* start_;
    double chipsFor_ = -1;
    Subscription shownArmed_;
    Subscription speechChanged_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace bexo
