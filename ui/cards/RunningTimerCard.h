#pragma once
// The popover card of one timer: state pill and name, a large clock that
// opens an editor in place, the progress bar and the card's buttons; a
// Pomodoro run gets the hero instead. Each button calls one model action
// with the timer's identifier. Redraws follow the timer's published state:
// the clock and bar repaint alone while it counts down.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QWidget>

#include "app/cards/CardHelpButtons.h"
#include "app/cards/RunningTimerCardContent.h"
#include "app/field/DurationFieldCoordinator.h"
#include "core/foundation/Signal.h"
#include "ui/cards/ProgressFill.h"
#include "ui/controls/KitAccessibility.h"
#include "ui/field/DurationEditor.h"

class QHBoxLayout;
class QPainter;

namespace bexo {

class CardButtonView;
class DurationEditor;
class PomodoroHero;
class KitButton;

// What the card knows of dictation into its field; all off where there is
// no dictation.
struct CardSpeech {
    bool showsMic = false;
    bool listening = false;
    // Listening is about to begin: the field opens to take the words.
    bool wantsListen = false;
    bool denied = false;
    bool missedCatch = false;
    std::string shortcutGlyphs;
    std::function<void()> prepareListen;
};

// The clock is painted; where a click on it opens the field, a screen
// reader finds it as the card's push button "Timer length, editable".
class RunningTimerCard : public QWidget, public KitPaintedButtons {
    Q_OBJECT
public:
    struct Options {
        RunningTimerCardKind kind = RunningTimerCardKind::timer;
        bool showsBexo = true;
        qreal cornerRadius = 20;
        bool bare = false;
        std::function<void(double)> onTypedLength;
        std::function<void(std::optional<SentencePreview>)> onSentencePreview;
        std::function<void(std::vector<PlannedTimer>)> onSentence;
        std::function<void()> onSentenceMiss;
        std::function<void()> onSentenceOutOfRange;
        std::function<void()> onFieldCleared;
        std::function<void(const Uuid&)> onStarted;
        std::function<void()> onFieldLayout;
        CardSpeech speech;
        // The idle card's field takes sentences ("tea 3 and pasta 11") and
        // previews them. The composer's card does: Bexo's own sentence
        // reader always serves, with or without a language model.
        bool readsSentences = false;
    };

    RunningTimerCard(
        std::shared_ptr<TimerModel> model, std::shared_ptr<Timer> slot, Options options, QWidget* parent = nullptr);
    ~RunningTimerCard() override;

    const Timer& slot() const { return *slot_; }
    bool editingLength() const { return editingLength_; }
    bool showsScheduleHint() const { return hint_.shown; }
    const std::vector<CardButtonView*>& buttonViews() const { return buttonViews_; }
    PomodoroHero* hero() const { return hero_; }
    KitButton* helpButton() const { return help_; }

    void openEditor();

    std::vector<Button> paintedButtons() const override;
    void pressPaintedButton(std::size_t index) override;
    void closeEditor();
    // Dictation's state changed: while it wants to listen or listens, an
    // idle card holds its field open for the words.
    void setSpeech(CardSpeech speech);
    bool holdsSentence() const { return sentenceHold_; }
    void toggleScheduleHint();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Frames {
        QRectF header, title, clock, bar, buttons;
        qreal height = 0;
    };
    Frames frames(qreal width) const;
    QColor cardFill() const;
    QColor ink() const;
    QColor coral() const;
    QColor coralInk() const;
    QColor paperCard() const;
    bool dark() const;

    // The help's few things to type, one a line, where the clock stands.
    void drawExamples(QPainter& painter, const QRectF& area, const QColor& ink) const;
    void buildButtons();
    void holdForDictation();
    QWidget* makeButtonRow(const std::vector<CardButton>& buttons);
    void refresh(bool phaseChanged);
    void place();
    void watch();
    double fraction() const;

    std::shared_ptr<TimerModel> model_;
    std::shared_ptr<Timer> slot_;
    Options options_;
    bool editingLength_ = false;
    // The field stays open for dictated or held text.
    bool sentenceHold_ = false;
    DurationEditorSettings editorSettings_;
    ScheduleHint hint_;
    std::vector<CardButton> buttons_;
    std::vector<CardButtonView*> buttonViews_;
    QWidget* buttonRow_ = nullptr;
    PomodoroHero* hero_ = nullptr;
    KitButton* help_ = nullptr;
    KitButton* mic_ = nullptr;
    DurationEditor* editor_ = nullptr;
    // The clock as last painted: ticks within one shown second paint nothing.
    QString drawnClock_;
    LinearFraction progress_;
    TimerPhase shownPhase_;
    std::vector<Subscription> subscriptions_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace bexo
