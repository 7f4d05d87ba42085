/*
 * Builds the goal, glass and unit controls once and redraws them from a content value made out of
 * the model's water log. A click writes to the model; the log's signal queues a refresh, which
 * replaces content_ and runs fillDrinks(). That sets the fixed section's values and rebuilds the
 * drinks section, reusing the row of a drink that is still there. On a refresh content_ must be
 * new and rows_ still old when fillDrinks() starts, since the difference between them tells which
 * rows to keep, make or drop.
 */
#include "ui/water/WaterSettingsView.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include "app/model/TimerModel.h"
#include "app/text/ViewTexts.h"
#include "app/water/WaterRowContent.h"
#include "ui/controls/KitAccessibility.h"
#include "ui/controls/KitButton.h"
#include "ui/controls/ControlRow.h"
#include "ui/controls/IconButton.h"
#include "ui/controls/KitLabel.h"
#include "ui/controls/RowDivider.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/controls/SectionBox.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Icons.h"
#include "ui/design/Typefaces.h"
#include "ui/water/DrinkRow.h"

namespace bexo {

namespace {

using C = DesignTokens::Swatches;
using W = DesignTokens::Weight;
using T = DesignTokens::TextStyle;

QString t(std::string_view english)
{
    return QString::fromStdString(ViewTexts::t(english));
}

// "Add a bottle or cup" with its plus, across the row.
class AddButton final : public KitButton {
public:
    explicit AddButton(QWidget* parent)
        : KitButton(makeLabel(), parent)
    {
        setMinimumHeight(36);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(t("Add a bottle or cup"));
    }

private:
    static ButtonLabel makeLabel()
    {
        ButtonLabel label
            = ButtonLabel::textOnly(t("Add a bottle or cup"), DesignTokens::Fonts::text(13, W::semibold, T::body));
        label.symbol = "plus";
        label.symbolSize = 13;
        return label;
    }

protected:
    void paintButton(QPainter& painter) override
    {
        painter.setRenderHint(QPainter::Antialiasing);
        // Drawn in its ideal width from the left edge, so plus and text stay at the start of the
        // row while the button itself spans it.
        const QSizeF size = label().idealSize();
        label().draw(painter, QRectF(0, 0, size.width(), height()), ThemeColors::color(C::ink, this));
    }
};

// The "Reminder logs" picker: the chosen entry and a chevron; a click lists
// the glass and every own drink.
class DrinkPicker final : public KitButton {
public:
    // The title is fixed for the life of the button; fillDrinks() makes a new picker on a refresh.
    // The spoken name stays the same and the chosen drink is given as its value.
    DrinkPicker(QString title, QWidget* parent)
        : KitButton(makeLabel(title), parent)
    {
        setFixedHeight(28);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(t("Reminder logs"));
        KitAccessibility::setValue(this, title);
    }
    QSize sizeHint() const override
    {
        const QSizeF size = label().idealSize();
        return { int(std::ceil(size.width())) + 4, 28 };
    }

private:
    static ButtonLabel makeLabel(const QString& title)
    {
        ButtonLabel label = ButtonLabel::textOnly(title, DesignTokens::Fonts::text(13, W::semibold, T::body));
        label.symbol = "chevron.down";
        label.symbolSize = 10;
        label.symbolWeight = W::bold;
        label.symbolTrailing = true;
        label.spacing = 6;
        label.minimumScale = 0.8;
        return label;
    }

protected:
    void paintButton(QPainter& painter) override
    {
        painter.setRenderHint(QPainter::Antialiasing);
        // At the leading edge, as a menu button sits under its title.
        const qreal width = std::min<qreal>(label().idealSize().width(), this->width());
        label().draw(painter, QRectF(0, 0, width, height()), ThemeColors::color(C::ink, this));
    }
};

} // namespace

WaterSettingsView::WaterSettingsView(std::shared_ptr<TimerModel> model, QWidget* parent)
    : QWidget(parent)
    , model_(std::move(model))
{
    content_ = waterSettingsContent(model_->water().log.get(), appLocale(), TextTables::currentLanguage());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto* first = new SectionBox(std::nullopt, std::nullopt, this);
    std::weak_ptr<TimerModel> weak = model_;
    // stepRow() sets the three members through its reference parameters, so the buttons can be
    // connected only after this call.
    first->addRow(stepRow(t("Daily goal"), goalValue_, goalMinus_, goalPlus_));
    connect(goalMinus_, &QAbstractButton::clicked, this, [weak] {
        // The step starts from the goal stored at the moment of the click, not from the text
        // shown: the redraw is queued, so a second quick click may come before it.
        if (const auto m = weak.lock()) m->water().setGoal(WaterSettingsSteps::goalMinus(m->water().log->goal));
    });
    connect(goalPlus_, &QAbstractButton::clicked, this, [weak] {
        if (const auto m = weak.lock()) m->water().setGoal(WaterSettingsSteps::goalPlus(m->water().log->goal));
    });
    first->addRow(new RowDivider(36));
    first->addRow(stepRow(t("Glass size"), glassValue_, glassMinus_, glassPlus_));
    connect(glassMinus_, &QAbstractButton::clicked, this, [weak] {
        if (const auto m = weak.lock())
            m->water().setGlassMilliliters(WaterSettingsSteps::glassMinus(m->water().log->glassMilliliters));
    });
    connect(glassPlus_, &QAbstractButton::clicked, this, [weak] {
        if (const auto m = weak.lock())
            m->water().setGlassMilliliters(WaterSettingsSteps::glassPlus(m->water().log->glassMilliliters));
    });
    first->addRow(new RowDivider(36));
    units_ = new SegmentedControl(
        { QStringLiteral("ml · L"), QStringLiteral("oz") }, content_.ounces ? 1 : 0, [weak](std::size_t index) {
            // Once picked, the unit no longer follows the system.
            if (const auto m = weak.lock()) m->water().setVolumeUnit(std::string(index == 1 ? "oz" : "ml"));
        });
    first->addRow(new ControlRow("ruler", C::paperCard, t("Units"), std::nullopt, units_));
    column->addWidget(first);

    drinks_ = new SectionBox(t("Your drinks"), std::nullopt, this);
    column->addWidget(drinks_);
    // Also writes the goal, glass and unit values, so it needs the controls above to exist.
    fillDrinks();

    // Queued rather than direct, because the change may come from a click on the add button or the
    // picker, which fillDrinks() replaces.
    subscriptions_.push_back(model_->water().log.changed().connect([this](const WaterLog&) { scheduleRefresh(); }));
}

// Returns the row without a parent and hands the new label and buttons back through the
// references. The value stays empty until fillDrinks() writes it.
QWidget* WaterSettingsView::stepRow(
    const QString& title, KitLabel*& value, IconButton*& minus, IconButton*& plus)
{
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 8, 0, 8);
    line->setSpacing(10);
    auto* name = new KitLabel(title, { DesignTokens::Fonts::text(13, W::medium, T::body), C::ink, 1, true, 0.85 });
    line->addWidget(name, 0, Qt::AlignVCenter);
    line->addStretch(1);
    minus = new IconButton("minus", QString::fromUtf8("\u2212"), 26, row);
    line->addWidget(minus, 0, Qt::AlignVCenter);
    value = new KitLabel(
        QString(), { DesignTokens::Fonts::text(13, W::semibold, T::body), C::ink, 1, true, 0.8, Qt::AlignHCenter });
    // Keeps the buttons in place while the value's text changes length within 70 pixels.
    value->setMinimumWidth(70);
    line->addWidget(value, 0, Qt::AlignVCenter);
    plus = new IconButton("plus", "+", 26, row);
    line->addWidget(plus, 0, Qt::AlignVCenter);
    return row;
}

// Follows the order of content_, not the id order of the map, and skips a drink that has no row
// yet.
std::vector<DrinkRow*> WaterSettingsView::drinkRows() const
{
    std::vector<DrinkRow*> rows;
    for (const Drink& drink : content_.drinks) {
        const auto found = rows_.find(drink.id);
        if (found != rows_.end()) rows.push_back(found->second);
    }
    return rows;
}

// Suppose rows_ holds A and B and the new content lists B and C. drinkRows() finds B alone; B
// moves into kept, C gets a new row, and A stays behind in rows_, so the later loop hides and
// deletes it.
void WaterSettingsView::fillDrinks()
{
    goalValue_->setText(q(content_.goalValue));
    glassValue_->setText(q(content_.glassValue));
    units_->setSelection(content_.ounces ? 1 : 0);

    QLayout* card = drinks_->card()->layout();
    // Take every row out; keep the drink rows whose drink is still there.
    for (DrinkRow* row : drinkRows()) card->removeWidget(row);
    // Dividers, the add button and the picker row hold no typed text, so they are made anew.
    // Hiding takes them off the screen at once, while deleteLater() lets an event that is still
    // running on them finish.
    for (QWidget* extra : extras_) {
        card->removeWidget(extra);
        extra->hide();
        extra->deleteLater();
    }
    extras_.clear();
    // Both pointed at widgets that are now due for deletion; they stay null when the content shows
    // no such control.
    add_ = nullptr;
    picker_ = nullptr;
    std::map<Uuid, DrinkRow*> kept;
    for (const Drink& drink : content_.drinks) {
        DrinkRow* row = nullptr;
        if (const auto found = rows_.find(drink.id); found != rows_.end()) {
            row = found->second;
            rows_.erase(found);
            // The drink goes in first, because a changed unit makes the row load its fields again.
            row->setDrink(drink);
            row->unitMayHaveChanged();
        } else {
            row = new DrinkRow(model_, drink, drinks_->card());
        }
        kept[drink.id] = row;
        drinks_->addRow(row);
        auto* divider = new RowDivider(36);
        extras_.push_back(divider);
        drinks_->addRow(divider);
    }
    // Rows of deleted drinks go (the bin already stored the deletion).
    for (auto& [id, row] : rows_) {
        row->hide();
        row->deleteLater();
    }
    rows_ = std::move(kept);

    if (content_.showsAdd) {
        auto* add = new AddButton(drinks_->card());
        std::weak_ptr<TimerModel> weak = model_;
        // The unit is the one from this fill, and a refresh makes a new button with the unit of
        // that time. The list of drinks is read at the click.
        connect(add, &QAbstractButton::clicked, this, [weak, ounces = content_.ounces] {
            if (const auto m = weak.lock()) m->water().setDrinks(drinksWithNewOne(m->water().log.get(), ounces, Uuid::random()));
        });
        add_ = add;
        extras_.push_back(add);
        drinks_->addRow(add);
    }
    if (content_.showsPicker) {
        auto* divider = new RowDivider(36);
        extras_.push_back(divider);
        drinks_->addRow(divider);
        // The first entry serves when no choice has the chosen id. front() needs a list that is
        // not empty, so showsPicker must imply at least one choice.
        QString chosen = q(content_.choices.front().title);
        for (const DrinkChoice& choice : content_.choices)
            if (choice.id == content_.chosen) chosen = q(choice.title);
        auto* picker = new DrinkPicker(chosen, nullptr);
        connect(picker, &QAbstractButton::clicked, this, [this, picker] {
            QMenu menu(picker);
            for (std::size_t i = 0; i < content_.choices.size(); ++i) {
                QAction* action = menu.addAction(q(content_.choices[i].title));
                action->setCheckable(true);
                action->setChecked(content_.choices[i].id == content_.chosen);
                connect(action, &QAction::triggered, this, [this, i] { choose(i); });
            }
            menu.exec(picker->mapToGlobal(QPoint(0, picker->height())));
        });
        picker_ = picker;
        auto* row = new ControlRow("drop", C::mint, t("Reminder logs"), std::nullopt, picker);
        extras_.push_back(row);
        drinks_->addRow(row);
    }
}

void WaterSettingsView::choose(std::size_t index)
{
    // An index past the end is ignored. content_ is left as it is; the new choice shows when the
    // log's signal brings a refresh.
    if (index >= content_.choices.size()) return;
    model_->water().setDefaultDrink(content_.choices[index].id);
}

void WaterSettingsView::scheduleRefresh()
{
    if (refreshQueued_) return;
    refreshQueued_ = true;
    // The page is the timer's context: a page gone takes the call with it.
    QTimer::singleShot(0, this, [this] {
        // Lowered before the refresh, so a change made during it can queue another.
        refreshQueued_ = false;
        refresh();
    });
}

void WaterSettingsView::refresh()
{
    content_ = waterSettingsContent(model_->water().log.get(), appLocale(), TextTables::currentLanguage());
    fillDrinks();
}

} // namespace bexo
