/*
 * Shows one of the user's drinks as an editable row with a name, an amount, its unit and a bin.
 * load() turns the stored drink into draft texts and showDraft() puts them in the fields; save()
 * reads the fields back and hands the new list to the water model. Return in either field saves,
 * and so does destroying the row. Once removed_ is set, saving and reloading are both off, so a
 * deleted drink is not written back.
 */
#include "ui/water/DrinkRow.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>

#include "app/model/TimerModel.h"
#include "app/text/ViewTexts.h"
#include "app/water/WaterRowContent.h"
#include "ui/controls/KitButton.h"
#include "ui/controls/KitLabel.h"
#include "ui/controls/SymbolView.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Typefaces.h"

namespace bexo {

namespace {

using C = DesignTokens::Swatches;
using W = DesignTokens::Weight;

QString t(std::string_view english)
{
    return QString::fromStdString(ViewTexts::t(english));
}

// A plain field: no frame, no fill, the ink colour.
void plainField(QLineEdit* field, const DesignTokens::FontRole& font, QWidget* colours)
{
    field->setFrame(false);
    field->setFont(Typefaces::font(font));
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, ThemeColors::color(C::ink, colours));
    palette.setColor(QPalette::PlaceholderText, ThemeColors::color(C::inkMuted, colours));
    field->setPalette(palette);
}

// The bin: a plain symbol button.
class DeleteButton final : public KitButton {
public:
    explicit DeleteButton(QWidget* parent)
        : KitButton(ButtonLabel::symbolOnly("trash", 11, W::semibold, QSizeF(22, 22)), parent)
    {
        setFixedSize(22, 22);
        setCursor(Qt::PointingHandCursor);
        setToolTip(t("Delete"));
        setAccessibleName(t("Delete"));
    }

protected:
    void paintButton(QPainter& painter) override
    {
        painter.setRenderHint(QPainter::Antialiasing);
        label().draw(painter, QRectF(rect()), ThemeColors::color(C::inkMuted, this));
    }
};

} // namespace

DrinkRow::DrinkRow(std::shared_ptr<TimerModel> model, Drink drink, QWidget* parent)
    : QWidget(parent)
    , model_(std::move(model))
    , drink_(std::move(drink))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 8, 0, 8);
    row->setSpacing(8);
    row->addWidget(
        new SymbolView("waterbottle", 13, W::semibold, C::mintDeep, QSize(16, 16), this), 0, Qt::AlignVCenter);

    name_ = new QLineEdit(this);
    plainField(name_, DesignTokens::Fonts::text(13, W::medium, DesignTokens::TextStyle::body), this);
    name_->setPlaceholderText(t("Name"));
    name_->setAccessibleName(t("Name"));
    // The stretch of 1 gives the name all the width the other parts leave.
    row->addWidget(name_, 1);

    amount_ = new QLineEdit(this);
    plainField(amount_, DesignTokens::Fonts::text(13, W::semibold, DesignTokens::TextStyle::body), this);
    amount_->setPlaceholderText("750");
    amount_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    amount_->setFixedWidth(56);
    row->addWidget(amount_);

    unit_ = new KitLabel(
        QString(), { DesignTokens::Fonts::text(12, W::regular, DesignTokens::TextStyle::body), C::inkSoft, 1, true });
    row->addWidget(unit_, 0, Qt::AlignVCenter);

    delete_ = new DeleteButton(this);
    connect(static_cast<DeleteButton*>(delete_), &QAbstractButton::clicked, this, [this] { remove(); });
    row->addWidget(delete_, 0, Qt::AlignVCenter);

    connect(name_, &QLineEdit::returnPressed, this, [this] { save(); });
    connect(amount_, &QLineEdit::returnPressed, this, [this] { save(); });
    // Loading fills the fields and the unit label, so it waits until they all exist.
    load();
}

DrinkRow::~DrinkRow()
{
    // Leaving the page keeps what was typed.
    save();
}

bool DrinkRow::ounces() const
{
    return showsOunces(model_->water().log.get(), appLocale());
}

// Only the stored drink is replaced; the fields keep what is being typed until a load or a save.
void DrinkRow::setDrink(const Drink& drink)
{
    drink_ = drink;
}

// Loading refills the fields, so it happens only when the unit really differs from the one on
// show.
void DrinkRow::unitMayHaveChanged()
{
    if (removed_) return;
    if (ounces() != loadedOunces_) load();
}

void DrinkRow::load()
{
    // The unit is remembered because save() must read the amount in the unit it was shown in, even
    // if the setting has changed since.
    loadedOunces_ = ounces();
    draft_.load(drink_, loadedOunces_, appLocale());
    showDraft();
}

void DrinkRow::showDraft()
{
    name_->setText(QString::fromStdString(draft_.name));
    amount_->setText(QString::fromStdString(draft_.amount));
    unit_->setText(loadedOunces_ ? "oz" : "ml");
    // The amount field has no caption of its own, so a screen reader gets the unit as its name.
    amount_->setAccessibleName(unit_->text());
}

void DrinkRow::save()
{
    if (removed_) return;
    // Compare with the drink as stored now (the view may not have redrawn).
    const std::vector<Drink> current = model_->water().log->ownDrinks();
    // If the list no longer holds this id, drink_ stays as it was last known.
    for (const Drink& stored : current)
        if (stored.id == drink_.id) drink_ = stored;
    draft_.name = name_->text().toStdString();
    draft_.amount = amount_->text().toStdString();
    const auto drinks = draft_.save(drink_, current, loadedOunces_, appLocale());
    // A result is the whole new list of own drinks, not just this one. Without a result the model
    // is left alone, and the fields are rewritten only if they differ from the draft, which spares
    // the cursor a needless reset.
    if (drinks) {
        model_->water().setDrinks(*drinks);
        return;
    }
    // An unreadable amount snapped the draft back to the stored drink.
    if (name_->text().toStdString() != draft_.name || amount_->text().toStdString() != draft_.amount) showDraft();
}

// The flag is set before the model is told: should that call lead to this row being destroyed, the
// save in the destructor returns at once and does not bring the drink back.
void DrinkRow::remove()
{
    // Nothing is saved for a drink that is going.
    removed_ = true;
    model_->water().setDrinks(drinksWithout(model_->water().log.get(), drink_.id));
}

} // namespace bexo
