/*
 * Shows the notch card that asks for a one-line journal entry, above a bar that runs empty.
 * setFields() swaps content and callbacks; the handlers look into fields_ when they fire, so they
 * use the latest ones. The countdown only moves the bar, and nothing here acts on its end. A still
 * picture gets a label instead of the input field and no running countdown, so exactly one of
 * field_ and stillField_ is set.
 */
#include "ui/devices/notch/JournalNotchCard.h"

#include <algorithm>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "core/design/DesignTokens.h"
#include "core/journal/JournalText.h"
#include "core/text/TextLookup.h"
#include "ui/design/Typefaces.h"
#include "ui/design/StillPicture.h"
#include "ui/devices/notch/NotchBlob.h"

namespace bexo {

namespace {

using DesignTokens::Fonts;
using DesignTokens::TextStyle;
using DesignTokens::Weight;

QFont textFont(double size, Weight weight)
{
    return Typefaces::font(Fonts::text(size, weight, TextStyle::body));
}

QString white(double opacity)
{
    // The style sheet gets alpha on a scale to 255, truncated: 0.62 becomes 158.
    return QStringLiteral("color: rgba(255,255,255,%1);").arg(int(opacity * 255));
}

QString notchCopy(const char* english, const std::string& language)
{
    return QString::fromStdString(TextTables::lookup(english, languageFromCode(language)));
}

QString notchCopy(TextInContext english, const std::string& language)
{
    return QString::fromStdString(TextTables::lookup(english, languageFromCode(language)));
}

} // namespace

JournalNotchCard::JournalNotchCard(Fields fields, QWidget* parent)
    : QWidget(parent)
    , fields_(std::move(fields))
{
    // Leaves the area outside the blob painted in paintEvent() see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedWidth(width);
    auto* column = new QVBoxLayout(this);
    // The strip over the top bar and the housing, then the content.
    column->setContentsMargins(16, stripHeight + 16, 16, 16 + 13);
    column->setSpacing(6);

    auto* header = new QHBoxLayout;
    question_ = new QLabel(this);
    question_->setTextFormat(Qt::PlainText);
    question_->setFont(textFont(15, Weight::semibold));
    question_->setStyleSheet(white(1));
    skip_ = new QPushButton(this);
    skip_->setFlat(true);
    skip_->setCursor(Qt::PointingHandCursor);
    skip_->setFont(textFont(13, Weight::semibold));
    skip_->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; %1 }").arg(white(0.7)));
    connect(skip_, &QPushButton::clicked, this, [this] {
        if (fields_.onSkip) fields_.onSkip();
    });
    header->addWidget(question_);
    header->addStretch();
    header->addWidget(skip_);
    column->addLayout(header);

    context_ = new QLabel(this);
    // The line is built from the entry's name, so plain text keeps a name containing tags from
    // being read as markup.
    context_->setTextFormat(Qt::PlainText);
    context_->setFont(textFont(12, Weight::semibold));
    context_->setStyleSheet(white(0.62));
    column->addWidget(context_);

    // The radius of 18 is half the field's height of 36, which makes the ends round; change both
    // together.
    const QString capsule = QStringLiteral("background: rgba(255,255,255,31); border: none; border-radius: 18px;"
                                           " padding: 0 12px;");
    // Decided once, at construction; a card does not switch between label and field later.
    if (stillJournal()) {
        stillField_ = new QLabel(this);
        stillField_->setTextFormat(Qt::PlainText);
        stillField_->setFont(textFont(14, Weight::semibold));
        stillField_->setFixedHeight(36);
        stillField_->setStyleSheet(capsule + white(0.55));
        column->addWidget(stillField_);
    } else {
        field_ = new QLineEdit(this);
        field_->setFont(textFont(14, Weight::semibold));
        field_->setFixedHeight(36);
        field_->setStyleSheet(QStringLiteral("QLineEdit { %1 color: white; }").arg(capsule));
        // QLineEdit has no signal for gaining focus, so eventFilter() listens for it.
        field_->installEventFilter(this);
        connect(field_, &QLineEdit::returnPressed, this, [this] {
            // The text goes out as typed, in UTF-8; an empty line is passed on as well.
            if (fields_.onSave) fields_.onSave(field_->text().toStdString());
        });
        column->addWidget(field_);
    }

    countdown_ = new QVariantAnimation(this);
    countdown_->setStartValue(1.0);
    countdown_->setEndValue(0.0);
    countdown_->setDuration(int(countdownSeconds * 1000));
    countdown_->setEasingCurve(QEasingCurve::Linear);
    connect(
        countdown_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { setFraction(v.toDouble()); });
    // Needs the labels, the button and the field to exist, as it fills them all.
    applyTexts();
}

void JournalNotchCard::setFields(Fields fields)
{
    // Taken before the move overwrites fields_, so the change can be noticed below.
    const bool wasHolding = fields_.holds;
    fields_ = std::move(fields);
    // Once the countdown has started, a hold ends it for good: only showEvent() starts it, and
    // counted_ stays set.
    if (fields_.holds) countdown_->stop();
    if (wasHolding != fields_.holds) update();
    // The language may have changed with the fields, so every text is looked up again.
    applyTexts();
}

void JournalNotchCard::applyTexts()
{
    const std::string& language = fields_.language;
    question_->setText(notchCopy("What did you get done?", language));
    // The reflection card's own word, as on the journal page.
    skip_->setText(notchCopy(inContext("journal", "Skip"), language));
    context_->setText(QString::fromStdString(
        JournalText::contextLine(fields_.entry.name, fields_.entry.plannedSeconds, std::string_view(language))));
    if (field_) field_->setPlaceholderText(notchCopy("One line is enough", language));
    if (stillField_) stillField_->setText(notchCopy("One line is enough", language));
    update();
}

QString JournalNotchCard::typedText() const
{
    // A still card has no input and reports an empty string.
    return field_ ? field_->text() : QString();
}

void JournalNotchCard::setFraction(double fraction)
{
    // The bounds keep the bar on its track: 1.2 would otherwise draw it past the right inset.
    fraction_ = std::clamp(fraction, 0.0, 1.0);
    update();
}

QSize JournalNotchCard::sizeHint() const
{
    // The width is the card's own value, not QWidget::width(); only the height follows the layout,
    // and so the fonts.
    return QSize(width, layout()->sizeHint().height());
}

void JournalNotchCard::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The bar empties once, when the card first comes on screen.
    if (!counted_ && !fields_.holds && !stillJournal()) {
        // Set only when the bar really starts. A card first shown while holding can still start it
        // at a later show, whereas hiding and showing again does not refill the bar.
        counted_ = true;
        countdown_->start();
    }
}

bool JournalNotchCard::eventFilter(QObject* watched, QEvent* event)
{
    // In a still card field_ is null and matches no watched object. The event is passed on, so the
    // field still takes focus normally.
    if (watched == field_ && event->type() == QEvent::FocusIn && fields_.onFocus) fields_.onFocus();
    return QWidget::eventFilter(watched, event);
}

void JournalNotchCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(NotchBlob::path(QRectF(rect()), 22), Qt::black);
    if (fields_.holds) return;
    // The track is inset by 18 on both sides, hence 36. The lower limit keeps a sliver of width
    // when the fraction reaches 0.
    const qreal barWidth = (width - 36) * std::max(fraction_, 0.001);
    QPainterPath bar;
    // The bar is 3 high and ends 10 above the lower edge: at a height of 150 it runs from 137 to
    // 140. The extra 13 in the layout's bottom margin keeps the content clear of it.
    bar.addRoundedRect(QRectF(18, height() - 10 - 3, barWidth, 3), 1.5, 1.5);
    p.fillPath(bar, fields_.accent);
}

bool JournalNotchCard::stillJournal() const
{
    // Without a picture the card counts as live, with an input field and a countdown.
    const StillPicture* picture = StillPicture::of(this);
    return picture && picture->stillJournal;
}

} // namespace bexo
