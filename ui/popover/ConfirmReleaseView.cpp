/*
 * Lays out the confirm step and routes its input to one of two callbacks. Return in the name field
 * and the Start button both run `start()`, which hands the model and the typed name to
 * `ConfirmRelease::start`. A started outcome calls `onStart_`; any other outcome joins Escape and
 * the Cancel button in `cancel()`. The seconds given to the constructor are only displayed, so
 * they play no part in what gets started. The name field picks its own colours again when it
 * paints under another scheme.
 */
#include "ui/popover/ConfirmReleaseView.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>

#include "app/popover/ConfirmRelease.h"
#include "app/popover/PopoverTexts.h"
#include "ui/controls/TileFillButton.h"
#include "ui/design/MonoDigitFont.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"
#include "ui/design/Typefaces.h"
#include "ui/tray/SmileMark.h"

namespace bexo {

namespace {

// The name field's card: card paper, 14-point corners.
class FieldCard final : public QWidget {
public:
    explicit FieldCard(QWidget* parent)
        : QWidget(parent)
    {
        setMinimumHeight(40);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(Shapes::roundedRect(QRectF(rect()), 14), ThemeColors::color(DesignTokens::Swatches::paperCard, this));
    }
};

} // namespace

ConfirmNameField::ConfirmNameField(QWidget* parent)
    : QLineEdit(parent)
{
    setFrame(false);
    setPlaceholderText(q(popoverText("Name")));
    setAccessibleName(q(popoverText("Name")));
    // The system font, 14 heavy (no rounded design of it on Linux).
    setFont(roundedMonoFont(14, DesignTokens::Weight::heavy));
}

void ConfirmNameField::followAppearance()
{
    // `colouredFor_` starts empty, so the first call always sets the colours. Later calls return
    // early while the scheme is the same, which matters because `paintEvent` calls this and
    // `setPalette` can ask for another repaint.
    const Appearance now = ThemeColors::appearanceOf(this);
    if (colouredFor_ == now) return;
    colouredFor_ = now;
    const bool dark = now == Appearance::dark;
    QPalette colours = palette();
    // A transparent base lets the rounded card behind the field show through; an opaque one would
    // cover it with a rectangle.
    colours.setColor(QPalette::Base, Qt::transparent);
    colours.setColor(QPalette::Text, dark ? QColor(0xFB, 0xF3, 0xEA) : QColor(0x24, 0x18, 0x2F));
    colours.setColor(QPalette::PlaceholderText, dark ? QColor(0xA6, 0x98, 0xB3) : QColor(0x6E, 0x60, 0x78));
    setPalette(colours);
}

void ConfirmNameField::paintEvent(QPaintEvent* event)
{
    // The scheme may have changed since the last drawing.
    followAppearance();
    QLineEdit::paintEvent(event);
}

ConfirmReleaseView::ConfirmReleaseView(double seconds, std::shared_ptr<TimerModel> model, std::function<void()> onStart,
    std::function<void()> onCancel, QWidget* parent)
    : QWidget(parent)
    , model_(std::move(model))
    , onStart_(std::move(onStart))
    , onCancel_(std::move(onCancel))
    , name_(new ConfirmNameField)
{
    setFixedWidth(kWidth);
    // Set before the smile is made below, which reads the accent back from this widget. From here
    // on the code must use `model_`, since the `model` parameter has been moved from.
    ThemeColors::setAccentFor(this, ThemeColors::accent(model_->settings().accent.get()));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(12);

    auto* header = new QHBoxLayout;
    header->setSpacing(10);
    header->addWidget(new SmileMark(28, ThemeColors::accentFor(this), 0, this));
    auto* length = new QLabel(q(ConfirmRelease::lengthText(seconds)), this);
    length->setFont(
        Typefaces::font(DesignTokens::Fonts::display(28, DesignTokens::Weight::heavy, DesignTokens::TextStyle::body)));
    QPalette ink = length->palette();
    ink.setColor(QPalette::WindowText, ThemeColors::color(DesignTokens::Swatches::ink, this));
    length->setPalette(ink);
    header->addWidget(length);
    header->addStretch(1);
    column->addLayout(header);

    auto* card = new FieldCard(this);
    auto* cardLayout = new QHBoxLayout(card);
    cardLayout->setContentsMargins(12, 0, 12, 0);
    // The field was made without a parent in the initialiser list, so the card takes ownership
    // here. Only then are its colours chosen, with the field already in its place in the widget
    // tree.
    name_->setParent(card);
    name_->followAppearance();
    cardLayout->addWidget(name_);
    column->addWidget(card);
    connect(name_, &QLineEdit::returnPressed, this, [this] { start(); });

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    const Accent accent = model_->settings().accent.get();
    auto* startButton = new TileFillButton(
        q(popoverText("Start")), ThemeColors::accent(accent), ThemeColors::accentCardInk(accent), 40, this);
    auto* cancelButton = new TileFillButton(
        q(popoverText("Cancel")), DesignTokens::Swatches::paperCard, DesignTokens::Swatches::ink, 40, this);
    buttons->addWidget(startButton);
    buttons->addWidget(cancelButton);
    column->addLayout(buttons);
    connect(startButton, &QAbstractButton::clicked, this, [this] { start(); });
    connect(cancelButton, &QAbstractButton::clicked, this, [this] { cancel(); });
}

void ConfirmReleaseView::start()
{
    // An outcome other than `started` still ends the step, through the cancel callback, so one
    // call here runs at most one of the two callbacks.
    if (ConfirmRelease::start(*model_, name_->text().toStdString()) == ConfirmRelease::Outcome::started) {
        if (onStart_) onStart_();
    } else {
        cancel();
    }
}

void ConfirmReleaseView::cancel()
{
    if (onCancel_) onCancel_();
}

// Escape typed in the name field arrives here too, because the line edit ignores that key and Qt
// passes ignored key events on to the parent. Other keys go to the base class.
void ConfirmReleaseView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        cancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ConfirmReleaseView::showEvent(QShowEvent* event)
{
    // The field is also the timer's context object, so the queued call is dropped if the field is
    // destroyed before the event loop gets to it.
    QWidget::showEvent(event);
    // One turn later the window exists to take the focus.
    QTimer::singleShot(0, name_, [field = name_] { field->setFocus(Qt::OtherFocusReason); });
}

} // namespace bexo
