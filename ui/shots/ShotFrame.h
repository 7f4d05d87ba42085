#pragma once
// The frame a popover shot is drawn in: a fixed width, the content's
// natural height, top-aligned, on the paper colour of the shot's
// appearance, with the shot's locale.

#include <memory>

#include <QWidget>

#include "core/design/BexoSoft.h"

namespace bexo {

class ShotFrame final : public QWidget {
public:
    ShotFrame(std::unique_ptr<QWidget> content, int width, Appearance appearance, const QLocale& locale);

    // Lays the content out at the width and takes its natural height.
    void settle();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* content_;
    int width_;
};

} // namespace bexo
