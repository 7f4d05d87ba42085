#pragma once
// One compact row under the home page's large card: the timer's title, its
// clock and the share of time gone behind them, a tap that brings it to
// the top, pause or resume, and stop. A queued timer gets a quieter,
// dashed row naming the timer it follows, with only a remove button.

#include <memory>

#include <QWidget>

#include "app/cards/OtherTimerRowContent.h"
#include "core/foundation/Signal.h"
#include "ui/cards/ProgressFill.h"

namespace bexo {

class IconButton;

class OtherTimerRow : public QWidget {
    Q_OBJECT
public:
    OtherTimerRow(
        std::shared_ptr<TimerModel> model, std::shared_ptr<Timer> slot, int listNumber, QWidget* parent = nullptr);
    ~OtherTimerRow() override;

    const OtherTimerRowContent& content() const { return content_; }
    IconButton* pauseButton() const { return pause_; }
    IconButton* lastButton() const { return last_; }
    bool hovered() const { return hovered_; }
    // For pictures and tests: the pointer over the row.
    void setHovered(bool hovered);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void refresh(bool structure);
    void buildButtons();
    void place();
    bool dark() const;
    qreal lift() const;
    QRectF frame() const;
    // Where the clock reading `clock` is drawn, before the buttons.
    QRectF clockBox(const QString& clock) const;

    std::shared_ptr<TimerModel> model_;
    std::shared_ptr<Timer> slot_;
    int listNumber_;
    OtherTimerRowContent content_;
    IconButton* pause_ = nullptr;
    IconButton* last_ = nullptr;
    bool hovered_ = false;
    LinearFraction fill_;
    const QFont clockFont_;
    std::vector<Subscription> subscriptions_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace bexo
