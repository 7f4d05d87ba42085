/*
 * Describes the kit's controls to assistive technology. kitFactory chooses an interface by the
 * widget's kind, or by trait properties that the setters store on an otherwise plain widget. The
 * setters go through setTrait, which stores the trait and has adopt drop a plain interface Qt
 * cached earlier; the value, toggle and selection setters then send an event if the trait changed
 * and someone is listening. The interfaces read their control's state when asked, so they hold no
 * copy to keep up to date. A segmented picker also registers an interface for each of its
 * segments.
 */
#include "ui/controls/KitAccessibility.h"

#include <QAccessibleWidget>

#include "app/controls/StepChipValue.h"
#include "ui/controls/KitAccessibleParts.h"
#include "ui/controls/KitLabel.h"
#include "ui/controls/RadioRow.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/controls/StepChip.h"
#include "ui/controls/ToggleRow.h"

namespace bexo {

namespace {

// One element standing for the whole control: its own children are ignored.
class Leaf : public QAccessibleWidget, public KitOwned {
public:
    using QAccessibleWidget::QAccessibleWidget;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
};

// A check box that adds the row's spoken value to its checked state and acts by clicking the row.
class ToggleRowAccessible : public Leaf {
public:
    explicit ToggleRowAccessible(ToggleRow* row)
        : Leaf(row, QAccessible::CheckBox)
    {
        // Objects connected to this signal are reported as controlled by the row.
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }
    ToggleRow* row() const { return static_cast<ToggleRow*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) return row()->spokenValue();
        return Leaf::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = Leaf::state();
        s.checkable = true;
        s.checked = row()->isOn();
        // An inert row is still an enabled widget to Qt, so the flag has to be set by hand.
        if (row()->inert()) s.disabled = true;
        return s;
    }
    QStringList actionNames() const override { return row()->inert() ? QStringList() : QStringList { toggleAction() }; }
    void doAction(const QString& name) override
    {
        // Press is accepted besides toggle, although only toggle is listed, for clients that send
        // the general action.
        if (name == toggleAction() || name == pressAction()) row()->click();
    }
};

// A spin box that offers its number in two ways, as a value with a range and as shown text, and
// changes it by single steps.
class StepChipAccessible : public Leaf, public QAccessibleValueInterface {
public:
    explicit StepChipAccessible(StepChip* chip)
        : Leaf(chip, QAccessible::SpinBox)
        , shown_([chip] { return QString::number(chip->value()); })
    {
    }
    StepChip* chip() const { return static_cast<StepChip*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Each base sits at its own address within the object, so the pointer must be cast to the
        // exact interface before it becomes a void pointer.
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        // The text interface is a member, so it is valid for as long as this object is and the
        // caller does not own it.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(&shown_);
        return Leaf::interface_cast(type);
    }
    QVariant currentValue() const override { return chip()->value(); }
    // Setting a number directly does nothing; the value moves through the increase and decrease
    // actions.
    void setCurrentValue(const QVariant&) override { }
    QVariant maximumValue() const override { return chip()->range().upper; }
    QVariant minimumValue() const override { return chip()->range().lower; }
    QVariant minimumStepSize() const override { return 1; }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) return QString::number(chip()->value());
        return Leaf::text(t);
    }
    QStringList actionNames() const override { return { increaseAction(), decreaseAction() }; }
    // A name that is neither action is passed on as `other`, which leaves the decision to the
    // chip.
    void doAction(const QString& name) override
    {
        if (name == increaseAction())
            chip()->adjust(StepChipValue::Adjustment::increment);
        else if (name == decreaseAction())
            chip()->adjust(StepChipValue::Adjustment::decrement);
        else
            chip()->adjust(StepChipValue::Adjustment::other);
    }

private:
    KitShownText shown_;
};

// A radio button that can be pressed while its widget is enabled.
class RadioRowAccessible : public Leaf {
public:
    explicit RadioRowAccessible(RadioRow* row)
        : Leaf(row, QAccessible::RadioButton)
    {
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = Leaf::state();
        s.checkable = true;
        s.checked = static_cast<RadioRow*>(widget())->selected();
        return s;
    }
    QStringList actionNames() const override
    {
        return widget()->isEnabled() ? QStringList { pressAction() } : QStringList();
    }
    void doAction(const QString& name) override
    {
        // Enabled is checked again here, since a client may send the action without asking for the
        // names first.
        if (name == pressAction() && widget()->isEnabled()) static_cast<RadioRow*>(widget())->click();
    }
};

// Declared ahead because picker and segments refer to each other; the segment methods that need
// the picker are defined after it.
class SegmentedAccessible;

// One segment of a picker: a radio button that has no widget of its own.
class SegmentAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    SegmentAccessible(SegmentedAccessible* picker, std::size_t index)
        : picker_(picker)
        , index_(index)
    {
    }

    bool isValid() const override;
    // With no object of its own, a segment cannot be looked up through one; it is registered
    // directly and known by its id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::RadioButton; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The action interface is the one extra a segment offers; a null answer tells the caller
        // that the others are not supported.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return { pressAction() }; }
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    SegmentedControl* segmented() const;
    // Not owned. The picker's destructor has the cache delete the segments, which keeps this
    // pointer from outliving the picker.
    SegmentedAccessible* picker_;
    std::size_t index_;
};

// The picker: a group whose children are its segments.
class SegmentedAccessible final : public QAccessibleWidget, public KitOwned {
public:
    explicit SegmentedAccessible(SegmentedControl* picker)
        : QAccessibleWidget(picker, QAccessible::Grouping)
    {
        // The accessibility cache owns the segments from the start, so that
        // it and this picker never both delete one.
        for (std::size_t i = 0; i < picker->count(); ++i) {
            auto* segment = new SegmentAccessible(this, i);
            segments_.push_back(segment);
            // The id is kept beside the pointer because the cache may delete a segment first, and
            // an old id can still be passed on where an old pointer could not.
            ids_.push_back(QAccessible::registerAccessibleInterface(segment));
        }
    }
    ~SegmentedAccessible() override
    {
        // An id the cache has already let go of is ignored.
        for (const auto id : ids_) QAccessible::deleteAccessibleInterface(id);
    }
    SegmentedControl* picker() const { return static_cast<SegmentedControl*>(widget()); }

    int childCount() const override { return int(segments_.size()); }
    QAccessibleInterface* child(int index) const override
    {
        return index >= 0 && index < childCount() ? segments_[std::size_t(index)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (std::size_t i = 0; i < segments_.size(); ++i)
            if (segments_[i] == child) return int(i);
        return -1;
    }
    // Takes screen coordinates, the same that a segment's rect() answers in.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (auto* segment : segments_)
            if (segment->rect().contains(x, y)) return segment;
        return nullptr;
    }

private:
    std::vector<SegmentAccessible*> segments_;
    std::vector<QAccessible::Id> ids_;
};

bool SegmentAccessible::isValid() const
{
    // The order matters: once the control is gone there is no widget to ask for a count. The index
    // check covers a picker that now has fewer segments.
    return picker_->isValid() && index_ < segmented()->count();
}

SegmentedControl* SegmentAccessible::segmented() const
{
    return picker_->picker();
}

QWindow* SegmentAccessible::window() const
{
    return picker_->window();
}

QAccessibleInterface* SegmentAccessible::parent() const
{
    return picker_;
}

QString SegmentAccessible::text(QAccessible::Text t) const
{
    // The title is the name; other kinds of text are answered with an empty string.
    return t == QAccessible::Name ? segmented()->title(index_) : QString();
}

QRect SegmentAccessible::rect() const
{
    // Rounds outwards to whole pixels: a segment from 33.3 to 66.6 covers 33 to 67, and the next
    // one begins at 66. childAt gives such a shared pixel to the earlier segment.
    const QRect local = segmented()->segmentRect(index_).toAlignedRect();
    return QRect(segmented()->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State SegmentAccessible::state() const
{
    QAccessible::State s;
    s.checkable = true;
    s.checked = segmented()->selection() == index_;
    // A segment has no visibility of its own and follows the picker's.
    if (!segmented()->isVisible()) s.invisible = true;
    return s;
}

void SegmentAccessible::doAction(const QString& name)
{
    if (name == pressAction()) segmented()->pick(index_);
}

// Tests whether a trait was set, not what it holds, so a toggle that is off still counts.
bool hasTraits(const QWidget* widget)
{
    for (const char* trait :
        { KitTrait::role, KitTrait::value, KitTrait::toggle, KitTrait::selected, KitTrait::hidden })
        if (widget->property(trait).isValid()) return true;
    return false;
}

// Which of the kit's interfaces describes the object, if any.
QAccessibleInterface* kitFactory(const QString&, QObject* object)
{
    // A null answer passes the object on to the factories installed earlier.
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // The kit's own controls come before the trait check, so a toggle row that also carries a
    // trait keeps its check box interface. Qt's cache takes ownership of what is returned.
    if (auto* row = qobject_cast<ToggleRow*>(object)) return new ToggleRowAccessible(row);
    if (auto* chip = qobject_cast<StepChip*>(object)) return new StepChipAccessible(chip);
    if (auto* radio = qobject_cast<RadioRow*>(object)) return new RadioRowAccessible(radio);
    if (auto* picker = qobject_cast<SegmentedControl*>(object)) return new SegmentedAccessible(picker);
    // A dynamic cast is used because these two are plain C++ classes mixed into a widget, which
    // Qt's own cast does not find.
    if (auto* adjustable = dynamic_cast<KitAdjustable*>(widget)) return new KitAdjustableAccessible(widget, adjustable);
    if (auto* painter = dynamic_cast<KitPaintedButtons*>(widget))
        return new KitPaintedButtonsAccessible(widget, painter);
    if (qobject_cast<KitLabel*>(object) || hasTraits(widget)) return new KitTraitsAccessible(widget);
    return nullptr;
}

// Must list the same kinds as kitFactory. One missing here would make adopt return early and leave
// a plain interface in the cache.
bool describedByKit(QWidget* widget)
{
    return qobject_cast<ToggleRow*>(widget) || qobject_cast<StepChip*>(widget)
        || qobject_cast<RadioRow*>(widget) || qobject_cast<SegmentedControl*>(widget)
        || dynamic_cast<KitAdjustable*>(widget) || dynamic_cast<KitPaintedButtons*>(widget)
        || qobject_cast<KitLabel*>(widget) || hasTraits(widget);
}

// Sets a trait; answers whether it changed.
bool setTrait(QWidget* widget, const char* trait, const QVariant& value)
{
    // A trait that was never set reads as an invalid value, which differs from false, so setting
    // false for the first time counts as a change.
    if (widget->property(trait) == value) return false;
    widget->setProperty(trait, value);
    // Comes after the property is stored, because a plain widget counts as described by the kit
    // only once it has a trait.
    KitAccessibility::adopt(widget);
    return true;
}

// Tells a listening screen reader which of the widget's states changed.
void tellStateChanged(QWidget* widget, QAccessible::State changed)
{
    if (!QAccessible::isActive()) return;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void KitAccessibility::install()
{
    // Qt keeps a factory once however often it is installed, and drops them
    // all with the application object, so this runs on every construction.
    // Qt asks the last installed factory first, so the kit's must come after
    // the widgets' own, which the application object installs.
    QAccessible::installFactory(kitFactory);
}

void KitAccessibility::adopt(QWidget* widget)
{
    // Installing first means that the query below already reaches the kit's factory.
    install();
    if (!describedByKit(widget)) return;
    // Qt describes a widget as soon as it tells of a change (a name set in
    // a constructor), listener or not: this asks, so that what is cached is
    // the kit's interface. A plain one made before is forgotten.
    QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(widget);
    // KitOwned marks the kit's interfaces, which stay cached; the cast crosses from one base class
    // to the other.
    if (!cached || dynamic_cast<KitOwned*>(cached)) return;
    // With the plain interface gone, the next query asks the factories again.
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
}

void KitAccessibility::setRole(QWidget* widget, QAccessible::Role role)
{
    setTrait(widget, KitTrait::role, int(role));
}

void KitAccessibility::markHeading(QWidget* widget)
{
    setRole(widget, QAccessible::Heading);
}

void KitAccessibility::setValue(QWidget* widget, const QString& value)
{
    // setTrait has to stand first: the other way round, a value set while nobody listens would not
    // be stored.
    if (!setTrait(widget, KitTrait::value, value) || !QAccessible::isActive()) return;
    QAccessibleValueChangeEvent event(widget, value);
    QAccessible::updateAccessibility(&event);
}

void KitAccessibility::setToggle(QWidget* widget, bool on)
{
    if (!setTrait(widget, KitTrait::toggle, on)) return;
    QAccessible::State changed;
    // Names the state that changed, not its new value, so it is true when the toggle goes off as
    // well. The listener reads the new value from the interface.
    changed.checked = true;
    tellStateChanged(widget, changed);
}

void KitAccessibility::setSelected(QWidget* widget, bool selected)
{
    if (!setTrait(widget, KitTrait::selected, selected)) return;
    QAccessible::State changed;
    changed.selected = true;
    tellStateChanged(widget, changed);
}

void KitAccessibility::hide(QWidget* widget)
{
    setTrait(widget, KitTrait::hidden, true);
}

QAccessible::Role KitAccessibility::roleOf(const QWidget* widget, QAccessible::Role fallback)
{
    const QVariant role = widget->property(KitTrait::role);
    // Validity is tested rather than the number, since 0 is itself a role.
    return role.isValid() ? QAccessible::Role(role.toInt()) : fallback;
}

QString KitAccessibility::valueOf(const QWidget* widget)
{
    // A widget without a value gives an empty string.
    return widget->property(KitTrait::value).toString();
}

// Reads the value at the moment of the call, so call it after the change.
void KitAdjustable::adjustableChanged(QWidget* self) const
{
    if (!QAccessible::isActive()) return;
    QAccessibleValueChangeEvent event(self, adjustableValue());
    QAccessible::updateAccessibility(&event);
}

// Reports that the children of `self` were rearranged, which makes a listener ask for them again;
// call it once the new buttons are in place.
void KitPaintedButtons::paintedButtonsChanged(QWidget* self)
{
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(self, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

} // namespace bexo
