/*
 * Lists the journal's open thoughts as cards, each with a button to mark it done and one to delete
 * it. The buttons write to the journal and leave the cards alone. The journal's change signal then
 * queues a rebuild(), which throws the whole column away and builds it again from openThoughts().
 * The view therefore keeps no copy of the thoughts, just their number in rows_.
 */
#include "ui/journal/ParkedThoughtsView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include "app/journal/ParkedThoughts.h"
#include "app/text/ViewTexts.h"
#include "core/foundation/Clock.h"
#include "core/journal/center/JournalCenter.h"
#include "ui/controls/KitButton.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"
#include "ui/design/Typefaces.h"

namespace bexo {

namespace {

QString t(const char* english)
{
    return QString::fromStdString(ViewTexts::t(english));
}

// A symbol with no frame that says what it does.
class PlainSymbol final : public KitButton {
public:
    PlainSymbol(const char* symbol, qreal size, DesignTokens::Weight weight, DesignTokens::Swatch ink, const QString& help,
        QWidget* parent)
        : KitButton(ButtonLabel::symbolOnly(symbol, size, weight, QSizeF(18, 18)), parent)
        , ink_(ink)
    {
        // The fixed size matches the 18 by 18 frame given to the label above.
        setFixedSize(18, 18);
        setToolTip(help);
        setAccessibleName(help);
    }

protected:
    // The colour is looked up at each paint, whereas plainLabel() puts it into the palette once,
    // when the label is built.
    void paintButton(QPainter& painter) override { label().draw(painter, QRectF(rect()), ThemeColors::color(ink_, this)); }

private:
    DesignTokens::Swatch ink_;
};

// A thought's card: paper, 12-point continuous corners.
class ThoughtCard final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(
            Shapes::roundedRect(QRectF(rect()), 12), ThemeColors::color(DesignTokens::Swatches::paperCard, this));
    }
};

// Shown as plain text, never as markup.
QLabel* plainLabel(const std::string& text, const DesignTokens::FontRole& font, const DesignTokens::Swatch& ink, QWidget* parent)
{
    auto* label = new QLabel(QString::fromStdString(text), parent);
    // By default QLabel guesses the format, and a thought such as "<b>milk</b>" would lose its
    // tags.
    label->setTextFormat(Qt::PlainText);
    label->setFont(Typefaces::font(font));
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, ThemeColors::color(ink, parent));
    label->setPalette(colours);
    return label;
}

} // namespace

ParkedThoughtsView::ParkedThoughtsView(JournalCenter& journal, const Clock& clock, QWidget* parent)
    : QWidget(parent)
    , journal_(journal)
    , clock_(clock)
    , column_(new QVBoxLayout(this))
{
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(6);
    // The journal announces before it changes: rebuild once it has.
    changes_ = journal_.objectWillChange.connect([this] {
        // Several announcements in one turn of the event loop lead to a single rebuild: the first
        // sets queued_, and the others return here.
        if (queued_) return;
        queued_ = true;
        QTimer::singleShot(0, this, [this] {
            // Cleared before rebuilding, so a change announced from then on queues a new turn.
            queued_ = false;
            rebuild();
        });
    });
    rebuild();
}

void ParkedThoughtsView::rebuild()
{
    // takeAt() hands the layout item to the caller, who must delete it; the widget is separate and
    // goes through deleteLater(), so it is not destroyed in the middle of handling an event of its
    // own.
    while (QLayoutItem* item = column_->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    const std::vector<JournalThought> open = openThoughts(journal_.thoughts());
    rows_ = static_cast<int>(open.size());
    // With no open thoughts the view hides itself, heading included, and the next rebuild with a
    // thought shows it again.
    setVisible(!open.empty());
    if (open.empty()) return;

    column_->addWidget(plainLabel(ViewTexts::t("Parked"), DesignTokens::Fonts::label(12), DesignTokens::Swatches::inkSoft, this));
    for (const JournalThought& thought : open) {
        auto* card = new ThoughtCard(this);
        auto* row = new QHBoxLayout(card);
        row->setContentsMargins(10, 10, 10, 10);
        row->setSpacing(8);
        auto* done = new PlainSymbol(
            "circle", 14, DesignTokens::Weight::semibold, DesignTokens::Swatches::ink, t("Done"), card);
        row->addWidget(done, 0, Qt::AlignTop);
        auto* lines = new QVBoxLayout;
        lines->setSpacing(2);
        QLabel* text = plainLabel(thought.text,
            DesignTokens::Fonts::text(13, DesignTokens::Weight::medium, DesignTokens::TextStyle::body), DesignTokens::Swatches::ink,
            card);
        text->setWordWrap(true);
        lines->addWidget(text);
        // The second line needs a value that is also not empty, or the card would carry a blank
        // label.
        if (thought.during && !thought.during->empty()) {
            QLabel* during
                = plainLabel(*thought.during, DesignTokens::Fonts::caption(12), DesignTokens::Swatches::inkSoft, card);
            during->setWordWrap(true);
            lines->addWidget(during);
        }
        row->addLayout(lines, 1);
        auto* remove = new PlainSymbol(
            "xmark", 10, DesignTokens::Weight::bold, DesignTokens::Swatches::inkMuted, t("Delete thought"), card);
        row->addWidget(remove, 0, Qt::AlignTop);
        // Copied for the click handlers, because `thought` refers into the local list, which is
        // gone once rebuild() returns.
        const Uuid id = thought.id;
        // The time is read at the click, not when the card is built.
        connect(done, &QAbstractButton::clicked, this, [this, id] { journal_.setThought(id, true, clock_.now()); });
        connect(remove, &QAbstractButton::clicked, this, [this, id] { journal_.deleteThought(id, clock_.now()); });
        column_->addWidget(card);
    }
}

} // namespace bexo
