#pragma once
// The frame a popover shot is drawn in: a fixed width, the content's
// natural height, top-aligned, on the paper colour of the shot's
// appearance (or on nothing), with the shot's locale.

#include <memory>

#include <QWidget>

#include "core/design/DesignTokens.h"

namespace bexo {

class ShotFrame final : public QWidget {
public:
    // What is drawn behind the content: the paper colour, or nothing.
    enum class Backing { paper, none };

    ShotFrame(std::unique_ptr<QWidget> content, int width, Appearance appearance, const QLocale& locale,
        Backing backing = Backing::paper);

    // Lays the content out at the width and takes its natural height.
    void settle();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* content_;
    int width_;
    Backing backing_;
};

} // namespace bexo
