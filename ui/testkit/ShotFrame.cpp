/*
 * Wraps a widget in a frame of fixed width that is laid out like a shown window but never appears
 * on screen. The constructor sets locale, appearance and layout; settle() then fixes the size, so
 * it has to run before the frame is rendered.
 */
#include "ui/testkit/ShotFrame.h"

#include <QLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/design/ThemeColors.h"

namespace bexo {

ShotFrame::ShotFrame(
    std::unique_ptr<QWidget> content, int width, Appearance appearance, const QLocale& locale, Backing backing)
    : content_(content.release())
    , width_(width)
    , backing_(backing)
{
    setAttribute(Qt::WA_DontShowOnScreen);
    if (backing_ == Backing::none) {
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_TranslucentBackground);
    }
    setLocale(locale);
    ThemeColors::setAppearance(this, appearance);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Adding the content makes it a child of the frame, which deletes it from then on.
    layout->addWidget(content_, 0, Qt::AlignTop);
    layout->addStretch(1);
}

void ShotFrame::settle()
{
    setFixedWidth(width_);
    ensurePolished();
    content_->ensurePolished();
    layout()->activate();
    QLayout* box = layout();
    // Wrapped text makes the height depend on the width, which the plain size hint does not take
    // into account.
    const int height = box->hasHeightForWidth() ? box->totalHeightForWidth(width_) : box->totalSizeHint().height();
    setFixedHeight(std::max(height, 0));
    // Shown off screen so every child is polished and placed as on a desktop.
    show();
    // Places the children again, now at the final height.
    layout()->activate();
}

void ShotFrame::paintEvent(QPaintEvent*)
{
    if (backing_ == Backing::none) return;
    QPainter painter(this);
    painter.fillRect(rect(), ThemeColors::color(DesignTokens::Swatches::paper, this));
}

} // namespace bexo
