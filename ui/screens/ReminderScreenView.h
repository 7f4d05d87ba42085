#pragma once
// A water or eye-rest reminder filling one panel: 28 % black over the
// panel's dark veil, the mascot still, the sentence, the countdown readout
// when one runs, a row of quiet buttons and "or press Esc". No tap action:
// only the buttons and keys answer.

#include <functional>
#include <vector>

#include <QWidget>

#include "app/reminders/BreakScreenContent.h"
#include "app/reminders/ReminderCountdown.h"
#include "core/foundation/Signal.h"
#include "ui/screens/ScreenRise.h"

namespace bexo {

class QuietButton;

class ReminderScreenView : public QWidget {
    Q_OBJECT
public:
    static constexpr double stillWidth = 280;
    static constexpr double stillHeight = 262.5;
    static constexpr double spacing = 22;
    static constexpr double sentenceMaxWidth = 520;
    static constexpr double buttonSpacing = 12;

    // `tint` colours the buttons' text; `veil` is what lies under the 28 %
    // black (a translucent dark with a compositor, opaque without).
    ReminderScreenView(ReminderScreenContent content, ReminderCountdown& countdown, std::uint32_t tint, QColor veil,
        std::function<void(ReminderScreenButton)> onButton, QWidget* parent = nullptr);

    const std::vector<QuietButton*>& buttons() const { return buttons_; }
    // The readout as shown, empty while no countdown runs.
    QString readout() const;
    void rise(bool reduceMotion) { rise_.begin(reduceMotion); }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    struct Layout {
        QRectF still, sentence, readout, buttons, hint;
    };
    Layout layout() const;
    QFont sentenceFont() const;
    QFont readoutFont() const;
    QFont hintFont() const;

    ReminderScreenContent content_;
    ReminderCountdown& countdown_;
    QColor veil_;
    std::vector<QuietButton*> buttons_;
    Subscription countdownChanges_;
    // Whether the last paint asked for showed a readout.
    bool readoutShown_ = false;
    ScreenRise rise_;
};

} // namespace bexo
