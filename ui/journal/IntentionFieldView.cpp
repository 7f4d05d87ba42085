/*
 * Shows the intention in one of four looks: a fixed pill, a still picture, a live text field or
 * nothing. The widgets for all of them are built once, and refresh() chooses which are visible
 * from the model's state. Typing writes to the model, and changes in the model or its focused
 * timer queue a refresh that writes back to the widgets. Both directions compare before they
 * write, which keeps the two from setting each other off without end.
 */
#include "ui/journal/IntentionFieldView.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QTimer>

#include "app/journal/JournalPageContent.h"
#include "app/model/TimerModel.h"
#include "core/text/TextLookup.h"
#include "ui/controls/KitLabel.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"
#include "ui/design/Typefaces.h"
#include "ui/design/StillPicture.h"

namespace bexo {

namespace {

// In a still picture of the journal the fields are pictures and bars stand still.
bool stillJournal(const QWidget* widget)
{
    const StillPicture* picture = StillPicture::of(widget);
    return picture && picture->stillJournal;
}

} // namespace

namespace {

using DesignTokens::Fonts;
using DesignTokens::Swatches;
using DesignTokens::TextStyle;
using DesignTokens::Weight;

// Used for the row's margins and again in placeHint(), so the floating hint ends where the field
// does.
constexpr int kInset = 12;

// The label starts empty and belongs to its parent; refresh() gives it its text.
KitLabel* line(const DesignTokens::FontRole& font, const DesignTokens::Swatch& ink, QWidget* parent)
{
    KitLabel::Look look;
    look.font = font;
    look.color = ink;
    look.singleLine = true;
    return new KitLabel(QString(), look, parent);
}

} // namespace

IntentionFieldView::IntentionFieldView(std::shared_ptr<TimerModel> model, QWidget* parent)
    : QWidget(parent)
    , model_(std::move(model))
{
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const DesignTokens::FontRole font = Fonts::text(14, Weight::semibold, TextStyle::body);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kInset, 0, kInset, 0);

    pill_ = line(font, Swatches::ink, this);
    // The pill, the still text and the field all stretch. Hidden widgets take no share of the row,
    // so the one on show fills it.
    row->addWidget(pill_, 1);

    stillText_ = line(font, Swatches::ink, this);
    row->addWidget(stillText_, 1);
    row->addSpacing(8);
    stillHint_ = line(font, Swatches::inkSoft, this);
    stillHint_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row->addWidget(stillHint_);

    field_ = new QLineEdit(this);
    field_->setFrame(false);
    field_->setFont(Typefaces::font(font));
    field_->setAttribute(Qt::WA_MacShowFocusRect, false);
    field_->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0; }"));
    row->addWidget(field_, 1);
    // textChanged also fires for setText(), so text put in by refresh() passes through typed() as
    // well.
    connect(field_, &QLineEdit::textChanged, this, &IntentionFieldView::typed);
    // Return starts the Pomodoro, with or without an intention.
    connect(field_, &QLineEdit::returnPressed, this, [this] { model_->startPomodoro(); });

    // Over the field, taking no clicks (the label lets them through).
    hint_ = line(Fonts::text(12, Weight::semibold, TextStyle::body), Swatches::inkSoft, this);
    hint_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    modelChanges_ = model_->objectWillChange.connect([this] { queueRefresh(); });
    // Called directly rather than queued, so the look is settled before the first paint.
    refresh();
}

// Several changes in one turn of the event loop lead to one refresh, which runs after the code
// that made them has finished and so reads settled values.
void IntentionFieldView::queueRefresh()
{
    if (queued_) return;
    queued_ = true;
    QTimer::singleShot(0, this, [this] {
        queued_ = false;
        refresh();
    });
}

// Each refresh connects afresh, because another timer may have the focus by then, and clearing
// first keeps the list from growing. The callbacks only queue a refresh, so the list is not
// cleared from inside one of them. Without a focused timer there is nothing to follow.
void IntentionFieldView::followFocusedTimer()
{
    timerChanges_.clear();
    const auto focused = model_->focused();
    if (!focused) return;
    timerChanges_.push_back(focused->phase.changed.connect([this](const TimerPhase&) { queueRefresh(); }));
    timerChanges_.push_back(focused->pomodoroActive.changed.connect([this](const bool&) { queueRefresh(); }));
    timerChanges_.push_back(focused->pomodoroPhase.changed.connect([this](const PomodoroPhase&) { queueRefresh(); }));
}

void IntentionFieldView::refresh()
{
    followFocusedTimer();
    // The field never holds more than 60 characters, whoever set the text.
    if (const auto cut = IntentionField::cut(model_->intention.get())) model_->intention = *cut;

    // The words follow the app's text language, as the journal page's do,
    // also when LANGUAGE differs from LANG.
    const std::string language
        = journalLanguage(journalLocale(locale().name().toStdString(), TextTables::currentLanguage()));
    look_ = IntentionField::look(IntentionField::locked(*model_), model_->pomodoroIntention.get(), stillJournal(this));
    const std::string& intention = model_->intention.get();

    pill_->setVisible(look_ == IntentionField::Look::pill);
    // The optional is dereferenced under the pill look alone, so that look may only be chosen when
    // a Pomodoro intention is set.
    if (look_ == IntentionField::Look::pill) pill_->setText(q(*model_->pomodoroIntention.get()));

    const bool still = look_ == IntentionField::Look::still;
    stillText_->setVisible(still);
    stillHint_->setVisible(still && intention.empty());
    if (still) {
        const IntentionField::Still picture = IntentionField::still(intention, language);
        stillText_->setText(q(picture.text));
        stillText_->setColor(picture.placeholder ? Swatches::inkSoft : Swatches::ink);
        stillHint_->setText(q(picture.hint.value_or("")));
    }

    const bool live = look_ == IntentionField::Look::live;
    QPalette colours = field_->palette();
    colours.setColor(QPalette::Text, ThemeColors::color(Swatches::ink, this));
    colours.setColor(QPalette::PlaceholderText, ThemeColors::color(Swatches::inkMuted, this));
    field_->setPalette(colours);
    field_->setVisible(live);
    field_->setPlaceholderText(q(IntentionField::placeholder(language)));
    // setText() moves the cursor to the end and clears the undo history. The refresh that follows
    // the user's own typing finds equal text and leaves the field alone.
    if (field_->text() != q(intention)) field_->setText(q(intention));
    hint_->setText(q(IntentionField::hint(language)));
    hint_->setVisible(live && intention.empty());
    placeHint();

    if (look_ == IntentionField::Look::nothing)
        hide();
    else if (isHidden() && parentWidget())
        show();
    update();
}

void IntentionFieldView::typed(const QString& text)
{
    const std::string typed = text.toStdString();
    if (const auto cut = IntentionField::cut(typed)) {
        // Setting the shortened text calls typed() again, and that inner call stores it in the
        // model, so this one returns. A paste that makes 61 characters is cut to 60 before the
        // model sees it.
        field_->setText(q(*cut));
        return;
    }
    if (model_->intention.get() != typed) model_->intention = typed;
    // Set here at once, so the hint goes with the first character and does not wait for the queued
    // refresh.
    hint_->setVisible(look_ == IntentionField::Look::live && typed.empty());
}

// Hidden widgets keep their old text, so the look decides which one to read. An empty live field
// gives an empty string, not its placeholder.
QString IntentionFieldView::shownText() const
{
    switch (look_) {
    case IntentionField::Look::pill:
        return pill_->text();
    case IntentionField::Look::still:
        return stillText_->text();
    case IntentionField::Look::live:
        return field_->text();
    case IntentionField::Look::nothing:
        break;
    }
    return {};
}

// The hint is outside the layout and has to be placed by hand whenever its text or the widget's
// size changes. In a width of 300 a hint 80 wide starts at 300 - 12 - 80 = 208. Raising it keeps
// it above the field.
void IntentionFieldView::placeHint()
{
    const QSize size = hint_->sizeHint();
    hint_->setGeometry(width() - kInset - size.width(), (height() - size.height()) / 2, size.width(), size.height());
    hint_->raise();
}

void IntentionFieldView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeHint();
}

void IntentionFieldView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The still picture and the locale come from the frame it was put in.
    refresh();
}

void IntentionFieldView::paintEvent(QPaintEvent*)
{
    if (look_ == IntentionField::Look::nothing) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The capsule is the background of all visible looks; the field's own background is
    // transparent, so it shows through.
    p.fillPath(Shapes::capsule(QRectF(rect())), ThemeColors::color(Swatches::paperCard, this));
}

} // namespace bexo
