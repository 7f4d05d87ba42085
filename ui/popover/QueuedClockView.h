#pragma once
// The composer's length while no idle timer is shown (a timer runs): the
// queued length in large type, leading. A click on it, or Tab onto it,
// opens the duration field in its place, which takes a length ("7",
// "1:30") or a sentence ("tea 3 and pasta 11") with its live preview, just
// as the idle timer's card does; Return starts what was typed.

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "app/popover/PopoverState.h"
#include "core/sentence/PlannedTimer.h"
#include "core/sentence/SentencePreview.h"

namespace bexo {

class DurationEditor;

class QueuedClockView final : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        // A plain length was typed; `start` when Return asked to start it.
        std::function<void(double seconds, bool start)> onLength;
        std::function<void(std::vector<PlannedTimer>)> onSentence;
        std::function<void(std::optional<SentencePreview>)> onPreview;
        std::function<void()> onMiss;
        std::function<void()> onOutOfRange;
        std::function<void()> onCleared;
        // The field changed its height.
        std::function<void()> onFieldLayout;
        // Whether typed timers start by themselves (silence ends dictation).
        std::function<bool()> autostart;
    };

    QueuedClockView(const PopoverState& state, Hooks hooks, QWidget* parent = nullptr);
    ~QueuedClockView() override;

    void openEditor();
    void closeEditor();
    DurationEditor* editor() const { return editor_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void closeSoon();

    const PopoverState& state_;
    Hooks hooks_;
    DurationEditor* editor_ = nullptr;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace bexo
