/*
 * Shows one status message with its underlined text buttons, and stays hidden without one. present
 * compares the new line with the stored one and calls rebuild on a change; rebuild discards the
 * old body_ widget and builds message, buttons and layout afresh. A click goes out through press_
 * with the kind of line and the button, and the view itself changes nothing until present is
 * called again.
 */
#include "ui/popover/SpeechStatusLineView.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/controls/KitLabel.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Typefaces.h"

namespace bexo {

namespace {

using S = DesignTokens::Swatches;

const DesignTokens::FontRole kLineFont = DesignTokens::Fonts::text(12, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body);

// A plain text button whose title is underlined.
class UnderlinedButton final : public QAbstractButton {
public:
    UnderlinedButton(const QString& title, QWidget* parent)
        : QAbstractButton(parent)
    {
        setText(title);
        setAccessibleName(title);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override
    {
        const QFontMetrics metrics(font());
        return QSize(metrics.horizontalAdvance(text()) + 2, metrics.height() + 2);
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QAbstractButton::changeEvent(event);
        // setFont sends a FontChange back through here; that type isn't listed, so the call
        // doesn't loop.
        if (event->type() == QEvent::ParentChange || event->type() == QEvent::PolishRequest) applyFont();
    }
    void showEvent(QShowEvent* event) override
    {
        applyFont();
        QAbstractButton::showEvent(event);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font());
        QColor ink = ThemeColors::color(S::inkSoft, this);
        if (isDown()) ink.setAlphaF(0.6);
        painter.setPen(ink);
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text());
    }

private:
    void applyFont()
    {
        QFont f = Typefaces::font(kLineFont);
        f.setUnderline(true);
        if (f != font()) {
            setFont(f);
            updateGeometry();
        }
    }
};

} // namespace

SpeechStatusLineView::SpeechStatusLineView(Press press, QWidget* parent)
    : QWidget(parent)
    , press_(std::move(press))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    hide();
}

void SpeechStatusLineView::present(const std::optional<SpeechStatusLine>& line)
{
    // An equal line returns early if its body is already built, and so does none after none.
    if (line == line_ && (body_ || !line)) return;
    line_ = line;
    rebuild();
}

std::vector<QAbstractButton*> SpeechStatusLineView::buttons() const
{
    std::vector<QAbstractButton*> found;
    // The buttons are children of body_ made in the line's order, and findChildren keeps it. An
    // old body awaiting deletion isn't searched.
    if (body_)
        for (QAbstractButton* button : body_->findChildren<QAbstractButton*>()) found.push_back(button);
    return found;
}

void SpeechStatusLineView::rebuild()
{
    if (body_) {
        body_->hide();
        // Deletion waits for the event loop because press_ may lead to present while a button of
        // this body is still handling its click.
        body_->deleteLater();
        body_ = nullptr;
    }
    if (!line_) {
        hide();
        updateGeometry();
        return;
    }
    const SpeechStatusLine line = *line_;
    body_ = new QWidget(this);
    KitLabel::Look look { .font = kLineFont, .color = S::inkSoft };
    // An access message may take two lines and the other kinds one, both with a minimum scale of
    // 0.7; dictationOff gets no limit here.
    if (line.kind == SpeechStatusLine::Kind::access) {
        look.maxLines = 2;
        look.minimumScale = 0.7;
    } else if (line.kind != SpeechStatusLine::Kind::dictationOff) {
        look.singleLine = true;
        look.minimumScale = 0.7;
    }
    auto* message = new KitLabel(QString::fromStdString(line.text), look, body_);
    message->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto makeButton = [&](SpeechStatusLine::Button which, QWidget* parent) {
        auto* button = new UnderlinedButton(QString::fromStdString(SpeechStatusLine::title(which)), parent);
        // Kind and button are captured by value, since line and which are gone when the click
        // comes.
        connect(button, &QAbstractButton::clicked, this, [this, kind = line.kind, which] {
            if (press_) press_(kind, which);
        });
        return button;
    };
    if (line.kind == SpeechStatusLine::Kind::dictationOff) {
        // The message, then its two buttons under it.
        auto* column = new QVBoxLayout(body_);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(4);
        column->addWidget(message);
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        for (auto which : line.buttons) row->addWidget(makeButton(which, body_));
        // The stretch takes the spare width and keeps the buttons at the left.
        row->addStretch(1);
        column->addLayout(row);
    } else {
        auto* row = new QHBoxLayout(body_);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        row->addWidget(message, 1);
        for (auto which : line.buttons) row->addWidget(makeButton(which, body_), 0, Qt::AlignVCenter);
    }
    // The old body may still sit in this layout, but a hidden widget takes no room in it.
    layout()->addWidget(body_);
    body_->show();
    show();
    updateGeometry();
}

} // namespace bexo
