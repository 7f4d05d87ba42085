/*
 * Answers assistive technology's questions about a widget from traits stored as widget properties,
 * from an adjustable value, or from a list of painted buttons. Names, values and frames are read
 * from the widget or its mix-in at the time of the question, so a change there needs no copy
 * updated here. Actions travel the other way and end in a click, a step, or a press by index. For
 * painted buttons the owning interface makes child interfaces on demand, registers them with Qt's
 * cache and removes them in its destructor, since they hold a plain pointer back to it.
 */
#include "ui/controls/KitAccessibleParts.h"

#include <algorithm>
#include <optional>

#include <QAbstractButton>
#include <QLabel>

#include "ui/controls/KitLabel.h"

namespace bexo {

namespace {

using namespace KitTrait;

// Tests that the property is present, not that it is true: a toggle stored as false still counts,
// and its widget is an unchecked check box rather than a plain button.
bool has(const QWidget* widget, const char* trait)
{
    return widget->property(trait).isValid();
}

} // namespace

// The end is settled first, because std::clamp needs its lower bound not to exceed its upper. With
// "5:30", text(2, -1) gives end 4 and returns "30"; text(3, 1) pulls start back to 1 and returns
// an empty string.
QString KitShownText::text(int start, int end) const
{
    const QString all = text_();
    if (end < 0 || end > all.size()) end = int(all.size());
    start = std::clamp(start, 0, end);
    return all.mid(start, end - start);
}

// Reports the whole text as one run without attributes, whatever offset was asked for.
QString KitShownText::attributes(int, int* start, int* end) const
{
    *start = 0;
    *end = characterCount();
    return {};
}

KitTraitsAccessible::KitTraitsAccessible(QWidget* widget)
    : QAccessibleWidget(widget)
    , shown_([widget] { return KitAccessibility::valueOf(widget); })
{
}

// Buttons count as one element, so the four child queries below must all consult this; if one
// differed, a reader could reach a label that the others deny.
bool KitTraitsAccessible::whole() const
{
    return qobject_cast<const QAbstractButton*>(widget()) != nullptr;
}

int KitTraitsAccessible::childCount() const
{
    return whole() ? 0 : QAccessibleWidget::childCount();
}

QAccessibleInterface* KitTraitsAccessible::child(int index) const
{
    return whole() ? nullptr : QAccessibleWidget::child(index);
}

int KitTraitsAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return whole() ? -1 : QAccessibleWidget::indexOfChild(child);
}

QAccessibleInterface* KitTraitsAccessible::childAt(int x, int y) const
{
    return whole() ? nullptr : QAccessibleWidget::childAt(x, y);
}

// Picks the fallback from the most specific sign to the least: the toggle trait comes before the
// button class, so a button that carries it becomes a check box. The base role remains for other
// widgets.
QAccessible::Role KitTraitsAccessible::role() const
{
    QAccessible::Role fallback = QAccessibleWidget::role();
    if (has(widget(), toggle))
        fallback = QAccessible::CheckBox;
    else if (qobject_cast<const QAbstractButton*>(widget()))
        fallback = QAccessible::Button;
    else if (qobject_cast<const KitLabel*>(widget()))
        fallback = QAccessible::StaticText;
    return KitAccessibility::roleOf(widget(), fallback);
}

QString KitTraitsAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value) return KitAccessibility::valueOf(widget());
    QString said = QAccessibleWidget::text(t);
    // The widget's own text stands in just when Qt finds no name, so an explicit accessible name
    // wins over what is drawn.
    if (t == QAccessible::Name && said.isEmpty()) {
        if (const auto* label = qobject_cast<const KitLabel*>(widget())) said = label->text();
        if (const auto* label = qobject_cast<const QLabel*>(widget())) said = label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget())) said = button->text();
    }
    return said;
}

QAccessible::State KitTraitsAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    const auto* button = qobject_cast<const QAbstractButton*>(widget());
    // The trait takes precedence over the button's own checked state, so a button with both
    // reports the trait.
    if (has(widget(), toggle)) {
        s.checkable = true;
        s.checked = widget()->property(toggle).toBool();
    } else if (button && button->isCheckable()) {
        s.checkable = true;
        s.checked = button->isChecked();
    }
    if (button && button->isDown()) s.pressed = true;
    if (has(widget(), selected)) {
        s.selectable = true;
        s.selected = widget()->property(selected).toBool();
    }
    if (has(widget(), hidden)) s.invisible = true;
    return s;
}

QStringList KitTraitsAccessible::actionNames() const
{
    QStringList names;
    if (qobject_cast<const QAbstractButton*>(widget()) && widget()->isEnabled())
        names << (has(widget(), toggle) ? toggleAction() : pressAction());
    return names + QAccessibleWidget::actionNames();
}

// Takes both action names whichever one is listed, and goes through click() so that the button's
// usual signals fire. A disabled button ends here too, without passing the name on to the base.
void KitTraitsAccessible::doAction(const QString& name)
{
    auto* button = qobject_cast<QAbstractButton*>(widget());
    if (button && (name == pressAction() || name == toggleAction())) {
        if (button->isEnabled()) button->click();
        return;
    }
    QAccessibleWidget::doAction(name);
}

void* KitTraitsAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Readers show a value they can read as the control's text.
    if (type == QAccessible::TextInterface)
        return KitAccessibility::valueOf(widget()).isEmpty() ? nullptr
                                                             : static_cast<QAccessibleTextInterface*>(&shown_);
    return QAccessibleWidget::interface_cast(type);
}

// The spoken text is fetched through the pointer at each request, so the adjustable must live as
// long as this interface is queried.
KitAdjustableAccessible::KitAdjustableAccessible(QWidget* widget, KitAdjustable* adjustable)
    : QAccessibleWidget(widget, QAccessible::SpinBox)
    , adjustable_(adjustable)
    , shown_([adjustable] { return adjustable->adjustableText(); })
{
}

QString KitAdjustableAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value) return adjustable_->adjustableText();
    return QAccessibleWidget::text(t);
}

QStringList KitAdjustableAccessible::actionNames() const
{
    if (!widget()->isEnabled()) return QAccessibleWidget::actionNames();
    return QStringList { increaseAction(), decreaseAction() } + QAccessibleWidget::actionNames();
}

void KitAdjustableAccessible::doAction(const QString& name)
{
    // Checked again here because the control may have been disabled after a reader fetched the
    // action names.
    if (!widget()->isEnabled()) return;
    if (name == increaseAction())
        adjustable_->adjustBy(1);
    else if (name == decreaseAction())
        adjustable_->adjustBy(-1);
    else
        QAccessibleWidget::doAction(name);
}

// The casts matter: the result is a void pointer that Qt casts straight back to the requested
// interface, and with several base classes that part does not lie at the address of the object
// itself.
void* KitAdjustableAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(&shown_);
    return QAccessibleWidget::interface_cast(type);
}

// One painted button: no widget of its own, so its parent answers for it.
class KitPaintedButtonAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The index is the whole identity: this stands for a position in the painter's list, so after
    // a change it describes whatever is now painted there.
    KitPaintedButtonAccessible(KitPaintedButtonsAccessible* owner, std::size_t index)
        : owner_(owner)
        , index_(index)
    {
    }

    bool isValid() const override { return owner_->isValid() && current().has_value(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_->window(); }
    QAccessibleInterface* parent() const override { return owner_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        const auto button = current();
        return t == QAccessible::Name && button ? button->name : QString();
    }
    void setText(QAccessible::Text, const QString&) override { }
    // Maps the corner to the screen and keeps the size: a frame at (10, 20) in a widget whose
    // corner is at (100, 200) is reported at (110, 220).
    QRect rect() const override
    {
        const auto button = current();
        if (!button) return {};
        const QWidget* widget = owner_->owner();
        return QRect(widget->mapToGlobal(button->rect.topLeft()), button->rect.size());
    }
    QAccessible::Role role() const override
    {
        const auto button = current();
        return button ? button->role : QAccessible::Button;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!current() || !owner_->owner()->isVisible()) s.invisible = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return pressable() ? QStringList { pressAction() } : QStringList(); }
    void doAction(const QString& name) override
    {
        // Asks again whether the position holds a push button, so a press that arrives after the
        // list has shrunk does not reach the painter with an index past its end.
        if (name == pressAction() && pressable()) owner_->painter()->pressPaintedButton(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    bool pressable() const
    {
        const auto button = current();
        return button && button->role == QAccessible::Button;
    }
    // Fetches the list anew and yields nothing once the index is past its end; the other methods
    // turn that into an invalid, invisible and nameless element.
    std::optional<KitPaintedButtons::Button> current() const
    {
        const auto buttons = owner_->painter()->paintedButtons();
        if (index_ >= buttons.size()) return std::nullopt;
        return buttons[index_];
    }
    KitPaintedButtonsAccessible* owner_;
    std::size_t index_;
};

KitPaintedButtonsAccessible::KitPaintedButtonsAccessible(QWidget* widget, KitPaintedButtons* painter)
    : QAccessibleWidget(widget)
    , painter_(painter)
{
}

KitPaintedButtonsAccessible::~KitPaintedButtonsAccessible()
{
    // The cache owns the buttons; an id it has already let go of is ignored.
    for (const auto id : ids_) QAccessible::deleteAccessibleInterface(id);
}

// Fills the gap up to the index, so that position and index agree: asking for 2 first makes 0, 1
// and 2. Registering hands ownership to Qt's cache, and the id is kept for the destructor. The
// const_cast is needed because the const child queries create buttons that call back into a
// non-const owner.
KitPaintedButtonAccessible* KitPaintedButtonsAccessible::button(std::size_t index) const
{
    while (buttons_.size() <= index) {
        auto* made = new KitPaintedButtonAccessible(const_cast<KitPaintedButtonsAccessible*>(this), buttons_.size());
        buttons_.push_back(made);
        ids_.push_back(QAccessible::registerAccessibleInterface(made));
    }
    return buttons_[index];
}

int KitPaintedButtonsAccessible::childCount() const
{
    return QAccessibleWidget::childCount() + int(painter_->paintedButtons().size());
}

// Real children come first, painted buttons after them: with 2 children, index 3 is painted button
// 1. A negative index goes to the base, so the subtraction cannot go below zero before it becomes
// unsigned.
QAccessibleInterface* KitPaintedButtonsAccessible::child(int index) const
{
    const int own = QAccessibleWidget::childCount();
    if (index < own) return QAccessibleWidget::child(index);
    const auto painted = std::size_t(index - own);
    return painted < painter_->paintedButtons().size() ? button(painted) : nullptr;
}

// Searches just the buttons made so far, as one not yet made cannot have been handed out. The
// bound by the current count keeps leftovers of a longer list from getting an index that child()
// would refuse.
int KitPaintedButtonsAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto count = painter_->paintedButtons().size();
    for (std::size_t i = 0; i < buttons_.size() && i < count; ++i)
        if (buttons_[i] == child) return QAccessibleWidget::childCount() + int(i);
    return QAccessibleWidget::indexOfChild(child);
}

// Readers pass screen coordinates, while the painted frames are in the widget's. Painted buttons
// are tried before real children, and the first match wins where frames overlap.
QAccessibleInterface* KitPaintedButtonsAccessible::childAt(int x, int y) const
{
    const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
    const auto buttons = painter_->paintedButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].rect.contains(local)) return button(i);
    return QAccessibleWidget::childAt(x, y);
}

} // namespace bexo
