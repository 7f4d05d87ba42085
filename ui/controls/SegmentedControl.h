#pragma once
// A capsule segmented picker: one segment per option, sharing the width;
// the selected one is an ink capsule. A click reports the option (also the
// one already selected); the caller changes the selection.

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

namespace bexo {

class SegmentedControl : public QWidget {
    Q_OBJECT
public:
    // Options by index; `selection` is the selected index, or none.
    SegmentedControl(std::vector<QString> titles, std::optional<std::size_t> selection,
        std::function<void(std::size_t)> onPick, QWidget* parent = nullptr);

    void setSelection(std::optional<std::size_t> selection);
    std::optional<std::size_t> selection() const { return selection_; }
    std::size_t count() const { return titles_.size(); }
    const QString& title(std::size_t index) const { return titles_[index]; }
    // What a click on a segment does: reports its option.
    void pick(std::size_t index);
    QRectF segmentRect(std::size_t index) const;

    static constexpr int totalHeight = 32;
    static constexpr int segmentHeight = 26;
    static constexpr int padding = 3;
    static constexpr int gap = 3;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::optional<std::size_t> segmentAt(QPointF point) const;

    std::vector<QString> titles_;
    std::optional<std::size_t> selection_;
    std::function<void(std::size_t)> onPick_;
    std::optional<std::size_t> pressed_;
};

} // namespace bexo
