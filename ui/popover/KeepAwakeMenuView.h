#pragma once
// The keep-awake menu floating above the footer's chip: a heading and one
// radio row per mode, on a rounded deep-paper card with a hairline border
// and a soft shadow. Rows scroll when the room above the chip is short.

#include <functional>
#include <vector>

#include <QWidget>

#include "app/popover/KeepAwakeMenu.h"

class QScrollArea;
class QVBoxLayout;

namespace bexo {

class KeepAwakeMenuView final : public QWidget {
public:
    explicit KeepAwakeMenuView(std::function<void(const KeepChoiceRow&)> choose, QWidget* parent = nullptr);

    void setRows(const std::vector<KeepChoiceRow>& rows);
    // The rows' natural height, padding included.
    int contentHeight() const;
    // Takes its place and height; the shadow draws around the card.
    void place(const KeepMenuPlacement& placement);

    static constexpr int kShadow = 16;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void(const KeepChoiceRow&)> choose_;
    QWidget* rowsBlock_;
    QVBoxLayout* rowsLayout_;
    QScrollArea* scroll_;
};

} // namespace bexo
