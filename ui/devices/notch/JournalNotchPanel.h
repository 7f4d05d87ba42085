#pragma once
// Offers the pending journal reflection on a black card at the top centre
// of the primary screen, while the model asks for the notch
// (`journalLink().usesNotch`) and a reflection is pending; hidden otherwise. The
// window is made on the first showing and reused; it is frameless, above
// other windows, not activated when shown, and takes the keyboard only when
// its field is clicked. A change of the journal link or of the settings
// updates the card in place. Nothing in the app sets `usesNotch`, so in use
// the window stays hidden.

#include <functional>
#include <memory>
#include <optional>

#include <QObject>
#include <QRect>

#include "core/foundation/Signal.h"

class QWidget;

namespace bexo {

class JournalNotchCard;
class TimerModel;

class JournalNotchPanel : public QObject {
    Q_OBJECT
public:
    // The primary screen's frame in Qt's space; none without a screen.
    using ScreenFrame = std::function<std::optional<QRect>()>;

    explicit JournalNotchPanel(TimerModel& model, ScreenFrame screen = {}, QObject* parent = nullptr);
    ~JournalNotchPanel() override;

    void refresh();

    // None before the card was first shown.
    QWidget* window() const { return window_.get(); }
    JournalNotchCard* card() const { return card_; }

private:
    TimerModel& model_;
    ScreenFrame screen_;
    std::unique_ptr<QWidget> window_;
    JournalNotchCard* card_ = nullptr;
    Subscription linkWatch_;
    Subscription settingsWatch_;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

} // namespace bexo
