/*
 * Shows a full reminder screen: a veil, the mascot, a sentence, an optional countdown, a row of
 * buttons and a hint. layout() works out every rectangle anew from the widget's size, the content
 * and the countdown; resizeEvent() places the buttons by it, paintEvent() draws the rest, and the
 * partial updates take their areas from it. A change of the countdown moves the buttons, repaints
 * and passes the spoken text to accessibility. Clicks go out through the onButton callback.
 */
#include "ui/screens/ReminderScreenView.h"

#include <cmath>

#include <QPainter>

#include "app/reminders/ReminderTexts.h"
#include "ui/controls/KitAccessibility.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"
#include "ui/screens/MascotArt.h"
#include "ui/screens/QuietButton.h"

namespace bexo {

namespace {

using DesignTokens::TextStyle;
using DesignTokens::Weight;

constexpr double kPadding = 32;

QColor white(double alpha)
{
    QColor c(Qt::white);
    c.setAlphaF(float(alpha));
    return c;
}

} // namespace

ReminderScreenView::ReminderScreenView(ReminderScreenContent content, ReminderCountdown& countdown, std::uint32_t tint,
    QColor veil, std::function<void(ReminderScreenButton)> onButton, QWidget* parent)
    : QWidget(parent)
    , content_(std::move(content))
    , countdown_(countdown)
    , veil_(std::move(veil))
    , rise_([this] {
        // Only the still moves.
        const QRectF still = layout().still;
        // Covers the still both at its place and one full rise distance lower, so no trace of the
        // previous frame is left; the margin of 2 takes in soft edges.
        update(still.united(still.translated(0, ScreenRise::distance)).adjusted(-2, -2, 2, 2).toAlignedRect());
    })
{
    for (const auto button : content_.buttons) {
        const auto found = content_.copies.find(button);
        std::optional<ReminderControlCopy> copy;
        if (found != content_.copies.end()) copy = found->second;
        auto* quiet = new QuietButton(button, copy, tint, this);
        // Both captures are copies, so the handler doesn't depend on the constructor's arguments
        // after it returns.
        connect(quiet, &QAbstractButton::clicked, this, [onButton, button] {
            if (onButton) onButton(button);
        });
        buttons_.push_back(quiet);
    }
    // Kept from one change to the next, so the handler can tell a new second from a readout that
    // has just come or gone.
    readoutShown_ = countdown_.remaining.get().has_value();
    countdownChanges_ = countdown_.remaining.changed.connect([this](const std::optional<int>&) {
        const bool hadReadout = readoutShown_;
        readoutShown_ = countdown_.remaining.get().has_value();
        // Called directly to place the buttons again, as the row shifts when the readout comes or
        // goes. The event is never read, so null will do.
        resizeEvent(nullptr);
        // A new second redraws the readout; a readout that comes or goes
        // moves the rows under it.
        if (hadReadout && readoutShown_)
            update(layout().readout.adjusted(-2, -2, 2, 2).toAlignedRect());
        else
            update();
        // A screen reader hears the countdown in words, as it changes.
        const auto remaining = countdown_.remaining.get();
        if (content_.countdownSpoken && remaining)
            KitAccessibility::setValue(this, QString::fromStdString(content_.countdownSpoken(*remaining)));
    });
    setAccessibleName(QString::fromStdString(reminderText(content_.sentence)));
}

QString ReminderScreenView::readout() const
{
    const auto remaining = countdown_.remaining.get();
    // An empty string tells paintEvent() to draw no readout.
    if (!remaining) return {};
    // Without a formatter the bare number is shown: 42 gives "42".
    return QString::fromStdString(
        content_.countdownLine ? content_.countdownLine(*remaining) : std::to_string(*remaining));
}

QFont ReminderScreenView::sentenceFont() const
{
    return Typefaces::font(DesignTokens::Fonts::text(32, Weight::medium, TextStyle::body));
}

QFont ReminderScreenView::readoutFont() const
{
    return Typefaces::font(DesignTokens::Fonts::text(15, Weight::medium, TextStyle::body));
}

QFont ReminderScreenView::hintFont() const
{
    return Typefaces::font(DesignTokens::Fonts::text(13, Weight::medium, TextStyle::body));
}

ReminderScreenView::Layout ReminderScreenView::layout() const
{
    Layout out;
    const QRectF inner = QRectF(rect()).adjusted(kPadding, kPadding, -kPadding, -kPadding);
    const QString sentence = QString::fromStdString(reminderText(content_.sentence));
    const double sentenceWidth = std::min(sentenceMaxWidth, inner.width());
    const double sentenceHeight = TextDrawing::height(sentence, sentenceFont(), sentenceWidth);
    const bool hasReadout = countdown_.remaining.get().has_value();
    const double readoutHeight = hasReadout ? QFontMetricsF(readoutFont()).height() : 0;
    double rowWidth = 0, rowHeight = 0;
    for (const auto* button : buttons_) {
        rowWidth += button->sizeHint().width();
        rowHeight = std::max<double>(rowHeight, button->sizeHint().height());
    }
    // Gaps lie only between buttons, three buttons having two. The check matters because size() -
    // 1 on an empty list would wrap round to a huge unsigned number.
    if (!buttons_.empty()) rowWidth += buttonSpacing * double(buttons_.size() - 1);
    const double hintHeight = QFontMetricsF(hintFont()).height();

    // Still, sentence, buttons and hint are always counted, even with an empty row, and the
    // readout only when there is one. That makes 3 or 4 gaps, the same ones added to y below; a
    // new row has to go into both sums.
    int parts = 4 + (hasReadout ? 1 : 0);
    const double total = stillHeight + sentenceHeight + readoutHeight + rowHeight + hintHeight + spacing * (parts - 1);
    // Half the total above the centre, so the stack as a whole sits in the middle.
    double y = inner.center().y() - total / 2;
    const double cx = inner.center().x();
    out.still = QRectF(cx - stillWidth / 2, y, stillWidth, stillHeight);
    y += stillHeight + spacing;
    out.sentence = QRectF(cx - sentenceWidth / 2, y, sentenceWidth, sentenceHeight);
    y += sentenceHeight + spacing;
    if (hasReadout) {
        out.readout = QRectF(inner.left(), y, inner.width(), readoutHeight);
        y += readoutHeight + spacing;
    }
    out.buttons = QRectF(cx - rowWidth / 2, y, rowWidth, rowHeight);
    y += rowHeight + spacing;
    out.hint = QRectF(inner.left(), y, inner.width(), hintHeight);
    return out;
}

void ReminderScreenView::resizeEvent(QResizeEvent*)
{
    const Layout at = layout();
    double x = at.buttons.left();
    for (auto* button : buttons_) {
        const QSize size = button->sizeHint();
        // Each button keeps its own height and is centred on the row, so one without a second line
        // sits level with a taller one. Only the geometry is rounded, not x, so rounding errors
        // don't add up along the row.
        button->setGeometry(int(std::round(x)), int(std::round(at.buttons.center().y() - size.height() / 2.0)),
            size.width(), size.height());
        x += size.width() + buttonSpacing;
    }
}

void ReminderScreenView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Source mode replaces the pixels, alpha included, so a translucent veil sets the window's own
    // transparency instead of blending with what was there. The dimming after it has to blend,
    // hence the switch back.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), veil_);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // 0.28 × 255 is 71.4, so the black has an alpha of 71.
    painter.fillRect(rect(), QColor(0, 0, 0, int(std::round(0.28 * 255))));

    const Layout at = layout();
    // An art name without a drawing falls back to the break still.
    const std::string still = MascotArt::knows(content_.still) ? content_.still : "bexo-break";
    // The rise moves only the painted still; the layout, and with it the text and the buttons,
    // stays in place.
    MascotArt::paint(painter, at.still.translated(0, rise_.offset()), still);
    TextDrawing::drawWrapped(painter, at.sentence, QString::fromStdString(reminderText(content_.sentence)), sentenceFont(),
        white(0.92), 0, Qt::AlignHCenter);
    if (const QString text = readout(); !text.isEmpty())
        TextDrawing::drawLine(painter, at.readout, text, readoutFont(), white(0.7), Qt::AlignCenter);
    TextDrawing::drawLine(painter, at.hint, QString::fromStdString(reminderText("or press Esc")), hintFont(), white(0.7),
        Qt::AlignCenter);
}

} // namespace bexo
