/*
 * Shows the card that asks for a reflection on one journal entry and passes the answer, or a skip,
 * to the model's journal link. The children are made once, by whichever comes first of the
 * constructor, the polish event and the first show. That first show may start a countdown whose
 * values set the length of the painted bar. Focus in the text field stops the countdown for good
 * and records this in the link, not in the card. The countdown closes nothing by itself: it only
 * changes what is drawn.
 */
#include "ui/journal/ReflectionCardView.h"

#include <algorithm>

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "app/journal/JournalPageContent.h"
#include "app/model/TimerModel.h"
#include "core/text/TextLookup.h"
#include "ui/controls/KitLabel.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/DrawPreferences.h"
#include "ui/design/Icons.h"
#include "ui/design/Shapes.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"
#include "ui/design/StillPicture.h"

namespace bexo {

namespace {

// In a still picture of the journal the fields are pictures and bars stand still.
bool stillJournal(const QWidget* widget)
{
    // A null picture counts as not still, so the live field and the countdown are the default.
    const StillPicture* picture = StillPicture::of(widget);
    return picture && picture->stillJournal;
}

} // namespace

namespace {

using DesignTokens::Fonts;
using DesignTokens::Swatches;
using DesignTokens::TextStyle;
using DesignTokens::Weight;

KitLabel* line(const std::string& text, const DesignTokens::FontRole& font, const DesignTokens::Swatch& ink, QWidget* parent)
{
    KitLabel::Look look;
    look.font = font;
    look.color = ink;
    look.singleLine = true;
    return new KitLabel(q(text), look, parent);
}

// Skip: its word with no frame.
class TextButton final : public QAbstractButton {
public:
    TextButton(const QString& text, QWidget* parent)
        : QAbstractButton(parent)
    {
        setText(text);
        setAccessibleName(text);
        setCursor(Qt::PointingHandCursor);
        // A word 25.3 wide gets 26 + 2 = 28, about a pixel to spare on each side of the centred
        // text.
        setFixedSize(int(std::ceil(TextDrawing::idealWidth(text, font()))) + 2, 20);
    }
    // Hides QWidget::font(), so the constructor measures with the same font that paintEvent draws
    // with; a different one would no longer match the fixed size.
    QFont font() const { return Typefaces::font(Fonts::text(13, Weight::semibold, TextStyle::body)); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        TextDrawing::drawLine(
            p, QRectF(rect()), text(), font(), ThemeColors::color(Swatches::inkSoft, this), Qt::AlignCenter);
    }
};

// The save checkmark: white on a 16 % white capsule, 28 points square.
class CheckButton final : public QAbstractButton {
public:
    CheckButton(const QString& name, QWidget* parent)
        : QAbstractButton(parent)
    {
        setAccessibleName(name);
        setToolTip(name);
        setCursor(Qt::PointingHandCursor);
        // A click must not take the focus from the text field: its FocusOut hides this button,
        // which would then vanish under the pointer before the click is complete.
        setFocusPolicy(Qt::NoFocus);
        setFixedSize(28, 28);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // An alpha of 41 out of 255 gives the 16 %.
        p.fillPath(Shapes::capsule(QRectF(rect())), QColor(255, 255, 255, 41));
        Icons::draw(p, QRectF(rect()), "checkmark", 13, Weight::bold, Qt::white);
    }
};

// The field's row: a line-coloured capsule.
class FieldCapsule final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(Shapes::capsule(QRectF(rect())), ThemeColors::color(Swatches::line, this));
    }
};

} // namespace

bool ReflectionCardView::shows(const TimerModel& model)
{
    return model.journalLink().reflection.get().has_value() && !model.journalLink().usesNotch.get();
}

ReflectionCardView::ReflectionCardView(
    std::shared_ptr<TimerModel> model, JournalEntry entry, QWidget* parent, std::function<bool()> holdsOpen)
    : QWidget(parent)
    , model_(std::move(model))
    , entry_(std::move(entry))
    , holdsOpen_(holdsOpen ? std::move(holdsOpen) : [] { return JournalLink::holdsOpen(); })
{
    // Falls linearly from 1 to 0, so the length of the bar is in proportion to the time left.
    countdown_ = new QVariantAnimation(this);
    countdown_->setStartValue(1.0);
    countdown_->setEndValue(0.0);
    countdown_->setDuration(int(ReflectionCard::kCountdownSeconds * 1000));
    countdown_->setEasingCurve(QEasingCurve::Linear);
    connect(
        countdown_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { setFraction(v.toDouble()); });
    // Built on polish, so the still picture and the locale of the frame it was
    // put in are known; a card built under a parent is built at once.
    if (parent) build();
}

void ReflectionCardView::build()
{
    // Three callers may get here for one card; a second pass would add a second layout and a
    // second set of children.
    if (built_) return;
    built_ = true;
    // The words follow the app's text language, as the journal page's do,
    // also when LANGUAGE differs from LANG.
    const std::string language
        = journalLanguage(journalLocale(locale().name().toStdString(), TextTables::currentLanguage()));
    // The texts are read once, at build time; a card that is already built keeps its language.
    const ReflectionCard::Texts texts = ReflectionCard::texts(entry_, language);
    const DesignTokens::FontRole fieldFont = Fonts::text(14, Weight::semibold, TextStyle::body);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->addWidget(line(texts.question, Fonts::text(15, Weight::semibold, TextStyle::body), Swatches::ink, this), 1);
    auto* skip = new TextButton(q(texts.skip), this);
    connect(skip, &QAbstractButton::clicked, this, [this] { this->skip(); });
    skip_ = skip;
    header->addWidget(skip);
    column->addLayout(header);

    column->addWidget(line(texts.context, Fonts::text(12, Weight::semibold, TextStyle::body), Swatches::inkSoft, this));

    auto* capsule = new FieldCapsule(this);
    capsule->setFixedHeight(36);
    auto* row = new QHBoxLayout(capsule);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(8);
    if (stillJournal(this)) {
        // In a still picture field_ and save_ stay null, so whatever uses them has to allow for
        // that.
        row->addWidget(line(texts.placeholder, fieldFont, Swatches::inkSoft, capsule), 1);
    } else {
        field_ = new QLineEdit(capsule);
        field_->setFrame(false);
        field_->setFont(Typefaces::font(fieldFont));
        field_->setPlaceholderText(q(texts.placeholder));
        field_->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0; }"));
        QPalette colours = field_->palette();
        colours.setColor(QPalette::Text, ThemeColors::color(Swatches::ink, this));
        colours.setColor(QPalette::PlaceholderText, ThemeColors::color(Swatches::inkSoft, this));
        field_->setPalette(colours);
        // The filter is in place before save_ is set, which is why eventFilter tests save_ as
        // well.
        field_->installEventFilter(this);
        connect(field_, &QLineEdit::textChanged, this, [this](const QString& text) {
            // setText emits textChanged again, so this handler re-enters itself; it comes to rest
            // because cut returns nothing for a text that needs no shortening.
            if (const auto cut = ReflectionCard::cut(text.toStdString())) field_->setText(q(*cut));
        });
        connect(field_, &QLineEdit::returnPressed, this, [this] { save(); });
        row->addWidget(field_, 1);
        auto* check = new CheckButton(q(texts.save), capsule);
        connect(check, &QAbstractButton::clicked, this, [this] { save(); });
        // Hidden until the field gets the focus; eventFilter shows and hides it.
        check->hide();
        save_ = check;
        row->addWidget(check);
    }
    column->addWidget(capsule);
}

// Ends the reflection with no text at all (nullopt), while save() always hands over a string, even
// an empty one.
void ReflectionCardView::skip()
{
    model_->journalLink().dismissReflection(std::nullopt);
}

void ReflectionCardView::save()
{
    // The journal trims it, keeps one line of 80 and ignores a blank one.
    model_->journalLink().dismissReflection(field_ ? field_->text().toStdString() : std::string());
}

void ReflectionCardView::setFraction(double fraction)
{
    // Clamped because the method is public: a value such as 1.2 would otherwise draw the bar
    // beyond its right margin.
    fraction_ = std::clamp(fraction, 0.0, 1.0);
    update();
}

// Asked again at each paint, so a change of reduced motion or of the screen-reader hold takes
// effect with the next redraw, without any state to keep in step.
bool ReflectionCardView::drawsBar() const
{
    return ReflectionCard::showsBar(DrawPreferences::reduceMotion(this), holdsOpen_(), model_->journalLink().engaged);
}

// False before the first show, after engage() and once the bar has run out; it says nothing about
// whether a bar is drawn.
bool ReflectionCardView::counting() const
{
    return countdown_->state() == QAbstractAnimation::Running;
}

// The flag lives in the journal link, so a card built later for the same link neither draws the
// bar nor starts its countdown while it is set. Losing the focus does not clear it here.
void ReflectionCardView::engage()
{
    model_->journalLink().engaged = true;
    model_->journalLink().closing.cancel();
    countdown_->stop();
    update();
}

void ReflectionCardView::showEvent(QShowEvent* event)
{
    build();
    QWidget::showEvent(event);
    // The bar empties once, when the card first comes on screen; a still
    // picture shows it standing still.
    if (started_ || stillJournal(this)) return;
    // Set even when the countdown does not run, so a card first shown under reduced motion does
    // not start counting at a later show.
    started_ = true;
    if (ReflectionCard::runsCountdown(DrawPreferences::reduceMotion(this), holdsOpen_())
        && !model_->journalLink().engaged)
        countdown_->start();
}

bool ReflectionCardView::event(QEvent* event)
{
    // Qt sends Polish before a widget is first shown; this is where a card made without a parent
    // normally gets its children.
    if (event->type() == QEvent::Polish) build();
    return QWidget::event(event);
}

bool ReflectionCardView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == field_ && save_) {
        if (event->type() == QEvent::FocusIn) {
            save_->show();
            engage();
        } else if (event->type() == QEvent::FocusOut) {
            save_->hide();
        }
    }
    // The event is only observed, never swallowed, so the field still handles its own focus
    // change.
    return QWidget::eventFilter(watched, event);
}

void ReflectionCardView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(Shapes::roundedRect(QRectF(rect()), 22), ThemeColors::color(Swatches::paperCard, this));
    if (!drawsBar()) return;
    // 16 points stay free on each side. On a card 300 wide the full bar is 268, and a fraction of
    // 0.5 draws 134.
    const qreal full = width() - 32;
    const QRectF bar(16, height() - 6 - 3, full * std::max(fraction_, 0.001), 3);
    // An emptied bar leaves no speck behind.
    if (bar.width() < 0.5) return;
    p.fillPath(Shapes::capsule(bar), ThemeColors::accent(model_->settings().accent.get()));
}

} // namespace bexo
