/*
 * Turns the given days into a heading and a column of clickable rows, in the order they arrive;
 * nothing is sorted here. Each row carries its own copy of the day's key and of the callback, so a
 * click reports the key without looking back at the list of days. The rows are made once in the
 * constructor, and a changed journal needs a new list.
 */
#include "ui/journal/JournalEarlierList.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/controls/KitLabel.h"
#include "ui/controls/SymbolView.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"

namespace bexo {

namespace {

using DesignTokens::Fonts;
using DesignTokens::Swatches;
using DesignTokens::TextStyle;
using DesignTokens::Weight;

// A row with no frame: the whole rectangle takes the click; a hairline
// along its bottom edge.
class DayRow final : public QAbstractButton {
public:
    explicit DayRow(QWidget* parent)
        : QAbstractButton(parent)
    {
        setCursor(Qt::PointingHandCursor);
        setMinimumHeight(44);
    }

protected:
    // Only the hairline is painted here; the title, figure and chevron are child widgets laid over
    // the row.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(QRectF(0, height() - 1, width(), 1), ThemeColors::color(Swatches::line, this));
    }
};

} // namespace

JournalEarlierList::JournalEarlierList(const std::string& heading, const std::vector<Day>& days, bool dark,
    std::function<void(const std::string&)> open, QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Without days the widget stays empty, heading included. The layout is already in place, so
    // its size is still worked out normally.
    if (days.empty()) return;

    KitLabel::Look headingLook;
    headingLook.font = Fonts::text(11, Weight::semibold, TextStyle::body);
    // The heading's colour is settled here from `dark`, while the row texts below are given plain
    // swatches.
    headingLook.color = ThemeColors::tileSoft(Swatches::inkSoft, dark);
    headingLook.singleLine = true;
    headingLook.padding = QMargins(0, 6, 0, 0);
    column->addWidget(new KitLabel(q(heading), headingLook, this));

    for (const Day& day : days) {
        auto* row = new DayRow(this);
        row->setAccessibleName(q(day.title + ", " + day.figure));
        auto* line = new QHBoxLayout(row);
        // The bottom point is left free for the hairline, so the labels do not cover it.
        line->setContentsMargins(0, 0, 0, 1);
        KitLabel::Look title;
        title.font = Fonts::text(14, Weight::semibold, TextStyle::body);
        title.color = Swatches::ink;
        title.singleLine = true;
        line->addWidget(new KitLabel(q(day.title), title, row), 1);
        KitLabel::Look figure;
        figure.font = Fonts::listNumber(22);
        figure.color = Swatches::ink;
        figure.singleLine = true;
        figure.alignment = Qt::AlignRight;
        auto* figureLabel = new KitLabel(q(day.figure), figure, row);
        figureLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        line->addWidget(figureLabel);
        line->addWidget(new SymbolView("chevron.right", 10, Weight::bold, Swatches::inkSoft, {}, row));
        // A copy, because `days` belongs to the caller and may be gone by the time the row is
        // clicked.
        const std::string key = day.key;
        // The callback may lead the owner to replace this list while the click is still being
        // delivered, so an owner has to delete it later rather than at once. An empty callback
        // makes the row do nothing.
        connect(row, &QAbstractButton::clicked, this, [open, key] {
            if (open) open(key);
        });
        // For access only: the row belongs to this widget as its child. Index i here is day i of
        // the input.
        rows_.push_back(row);
        column->addWidget(row);
    }
}

} // namespace bexo
