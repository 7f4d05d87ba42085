#pragma once
// The water row of the home page: a capsule with the drop, the word, the
// day's bar, the amount against the goal, the one-click button and the drink
// menu's button. Narrower than its full width it drops the word, then the
// bar. It rereads the stored log each time it is shown.

#include <memory>
#include <string>

#include <QWidget>

#include "app/model/TimerModel.h"
#include "app/water/WaterRowContent.h"

namespace bexo {

class KitButton;
class ChipButton;

class WaterRowView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 40;

    // `locale` chooses the number format and, with no unit stored, the unit.
    WaterRowView(std::shared_ptr<TimerModel> model, std::string locale = appLocale(), QWidget* parent = nullptr);

    WaterRowLayout currentLayout() const { return layout_; }
    const WaterRowContent& content() const { return content_; }
    ChipButton* oneClickButton() const { return oneClick_; }
    KitButton* menuButton() const { return menu_; }
    // Where the parts are drawn now (empty when left out).
    QRectF iconRect() const { return iconRect_; }
    QRectF wordRect() const { return wordRect_; }
    QRectF barRect() const { return barRect_; }
    QRectF amountRect() const { return amountRect_; }

    // The natural width of a layout with the texts shown now.
    int widthFor(WaterRowLayout layout) const { return waterRowWidth(layout, measure()); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Rereads the model's log and the journal's day.
    void refresh();
    void openDrinkMenu();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    WaterRowWidths measure() const;
    void place();

    std::shared_ptr<TimerModel> model_;
    std::string locale_;
    WaterRowContent content_;
    WaterRowLayout layout_ = WaterRowLayout::wordAndBar;
    ChipButton* oneClick_;
    KitButton* menu_;
    QRectF iconRect_, wordRect_, barRect_, amountRect_;
    std::vector<Subscription> subscriptions_;
    bool refreshQueued_ = false;
};

} // namespace bexo
