/*
 * Switches one spot between a chip, an open text field and a short confirmation, and hands the
 * entered text to the model. state_ decides which of the three is visible: an action changes it
 * first and then calls apply(), which brings visibility, button and height into line. Typing
 * copies the field's text into state_, and park() reads it back from there. After a park, a timer
 * leads through endConfirmation() to the next look. New actions need the same order, or the
 * widgets go on showing the earlier look.
 */
#include "ui/journal/ParkThought.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>

#include "app/controls/Haptics.h"
#include "app/text/ViewTexts.h"
#include "ui/controls/ChipButton.h"
#include "ui/controls/PillStyleButton.h"
#include "ui/controls/SymbolView.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/DrawPreferences.h"
#include "ui/design/Shapes.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"
#include "ui/design/StillPicture.h"

namespace bexo {

namespace {

QString t(const char* english)
{
    return QString::fromStdString(ViewTexts::t(english));
}

// The open field's capsule: card paper with a strong hairline inside it.
class FieldCapsule final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF outer(rect());
        painter.fillPath(Shapes::capsule(outer), ThemeColors::color(DesignTokens::Swatches::paperCard, this));
        QPen pen(ThemeColors::color(DesignTokens::Swatches::lineStrong, this), 1);
        painter.setPen(pen);
        // Half a point of inset puts the 1-point stroke wholly inside the widget, from 0 to 1 at
        // the top edge; without it the outer half would be cut off.
        painter.drawPath(Shapes::capsule(outer.adjusted(0.5, 0.5, -0.5, -0.5)));
    }
};

// The confirmation: a check and the sentence, 28 points high.
class Confirmation final : public QWidget {
public:
    using QWidget::QWidget;
    // The cast drops the fraction and the extra point makes up for it: a width of 180.6 becomes
    // 181.
    QSize sizeHint() const override { return { static_cast<int>(label().idealSize().width()) + 1, 28 }; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ButtonLabel l = label();
        l.draw(painter, QRectF(0, 0, l.idealSize().width(), height()),
            ThemeColors::color(DesignTokens::Swatches::inkSoft, this));
    }

private:
    static ButtonLabel label()
    {
        ButtonLabel l;
        l.symbol = "checkmark";
        l.symbolSize = 12;
        l.text = t("Parked. It\u2019ll wait in the Journal.");
        l.font = DesignTokens::Fonts::text(12, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body);
        return l;
    }
};

ButtonLabel chipLabel()
{
    ButtonLabel l;
    l.symbol = "lightbulb";
    l.symbolSize = 12;
    l.text = t("Park a thought");
    l.font = DesignTokens::Fonts::label(12);
    l.color = DesignTokens::Swatches::ink;
    l.horizontalPadding = 12;
    return l;
}

} // namespace

// Members are initialised in the order the header declares them, so fieldRow_ has to stay declared
// before field_, which takes it as its parent.
ParkThought::ParkThought(std::shared_ptr<TimerModel> model, TimerModel::Slot slot, QWidget* parent)
    : QWidget(parent)
    , model_(std::move(model))
    , slot_(std::move(slot))
    , chip_(new ChipButton(chipLabel(), false, this))
    , fieldRow_(new FieldCapsule(this))
    , field_(new QLineEdit(fieldRow_))
    , confirmation_(new Confirmation(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* stack = new QHBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(chip_, 0, Qt::AlignLeft);
    stack->addWidget(fieldRow_, 1);
    stack->addWidget(confirmation_, 0, Qt::AlignLeft);
    stack->addStretch(0);

    fieldRow_->setFixedHeight(40);
    auto* row = new QHBoxLayout(fieldRow_);
    row->setContentsMargins(12, 0, 6, 0);
    row->setSpacing(8);
    row->addWidget(new SymbolView(
        "lightbulb", 12, DesignTokens::Weight::semibold, DesignTokens::Swatches::inkSoft, QSize(14, 14), fieldRow_));
    field_->setFrame(false);
    field_->setPlaceholderText(t("One line. It waits in the Journal."));
    field_->setFont(Typefaces::font(DesignTokens::Fonts::text(13, DesignTokens::Weight::medium, DesignTokens::TextStyle::body)));
    QPalette colours = field_->palette();
    // A transparent base lets the capsule painted by fieldRow_ show through the field.
    colours.setColor(QPalette::Base, Qt::transparent);
    colours.setColor(QPalette::Text, ThemeColors::color(DesignTokens::Swatches::ink, this));
    colours.setColor(QPalette::PlaceholderText, ThemeColors::color(DesignTokens::Swatches::inkMuted, this));
    field_->setPalette(colours);
    // Key presses pass through eventFilter() before the field gets them, which is how Escape is
    // caught.
    field_->installEventFilter(this);
    row->addWidget(field_, 1);
    ButtonLabel parkLabel = ButtonLabel::textOnly(t("Park it"), DesignTokens::Fonts::button(12));
    parkLabel.horizontalPadding = 14;
    parkButton_ = new PillStyleButton(parkLabel, PillLook::ink, fieldRow_);
    parkButton_->setFaceHeight(26);
    row->addWidget(parkButton_);

    connect(chip_, &QAbstractButton::clicked, this, [this] { openField(); });
    // Return gets to park() even while the button is disabled, so the check for an empty result
    // has to sit in park() itself.
    connect(field_, &QLineEdit::returnPressed, this, [this] { park(); });
    connect(parkButton_, &QAbstractButton::clicked, this, [this] { park(); });
    // This copy is how state_ learns the text, so it must be connected before the sample below is
    // put into the field.
    connect(field_, &QLineEdit::textChanged, this, [this](const QString& text) {
        state_.text = text.toStdString();
        parkButton_->setEnabled(state_.canPark());
    });

    // A still picture may show the field open with a sample.
    const StillPicture* picture = StillPicture::of(this);
    if (picture && picture->parkedThought) {
        state_.openField();
        field_->setText(QString::fromStdString(*picture->parkedThought));
    }
    apply();
}

void ParkThought::openField()
{
    state_.openField();
    apply();
    // The field is hidden until apply() has run, so focus comes last.
    field_->setFocus(Qt::OtherFocusReason);
}

void ParkThought::park()
{
    // Read before clear() below, which empties state_.text through textChanged.
    const std::string text = state_.parkable();
    if (text.empty()) return;
    model_->park(text, slot_);
    Haptics::perform(HapticPattern::levelChange);
    state_.didPark();
    field_->clear();
    apply();
    // The confirmation stays its time whatever happens meanwhile.
    QTimer::singleShot(
        static_cast<int>(ParkThoughtState::kConfirmationSeconds * 1000), this, [this] { endConfirmation(); });
}

void ParkThought::endConfirmation()
{
    // With reduced motion the look changes at once and no effect is installed.
    if (DrawPreferences::reduceMotion(this)) {
        state_.confirmationEnded();
        apply();
        return;
    }
    fade_ = new QGraphicsOpacityEffect(confirmation_);
    // The confirmation owns the effect from here on; fade_ just points to it.
    confirmation_->setGraphicsEffect(fade_);
    auto* fading = new QPropertyAnimation(fade_, "opacity", confirmation_);
    fading->setDuration(static_cast<int>(ParkThoughtState::kFadeSeconds * 1000));
    fading->setStartValue(1.0);
    fading->setEndValue(0.0);
    fading->setEasingCurve(QEasingCurve::OutCubic);
    connect(fading, &QPropertyAnimation::finished, this, [this] {
        // Removing the effect deletes it, so fade_ is cleared right after. Left in place at
        // opacity 0, it would make the next confirmation invisible.
        confirmation_->setGraphicsEffect(nullptr);
        fade_ = nullptr;
        // The state moves on after the fade, because apply() hides the confirmation as soon as the
        // look changes.
        state_.confirmationEnded();
        apply();
    });
    fading->start(QAbstractAnimation::DeleteWhenStopped);
}

void ParkThought::cancel()
{
    state_.cancel();
    // Also empties state_.text through textChanged, so the next opening starts blank.
    field_->clear();
    apply();
}

bool ParkThought::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == field_ && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        cancel();
        // Returning true ends the handling here, so the field itself never gets the Escape press.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ParkThought::apply()
{
    const ParkThoughtState::Look look = state_.look();
    chip_->setVisible(look == ParkThoughtState::Look::chip);
    fieldRow_->setVisible(look == ParkThoughtState::Look::field);
    confirmation_->setVisible(look == ParkThoughtState::Look::parked);
    // Needed besides the textChanged handler, since that signal stays silent when the text is
    // unchanged, as on the first call with an empty field.
    parkButton_->setEnabled(state_.canPark());
    // These numbers repeat the children's own heights, 40 from fieldRow_ and 28 from
    // Confirmation::sizeHint(), so change them together.
    setFixedHeight(look == ParkThoughtState::Look::field
            ? 40
            : (look == ParkThoughtState::Look::parked ? 28 : chip_->sizeHint().height()));
}

} // namespace bexo
