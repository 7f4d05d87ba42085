#include "ui/controls/KitAccessibility.h"

#include <QAccessibleWidget>

#include "app/controls/StepChipValue.h"
#include "ui/controls/SoftRadioRow.h"
#include "ui/controls/SoftSegmented.h"
#include "ui/controls/SoftStepChip.h"
#include "ui/controls/SoftToggleRow.h"

namespace bexo {

namespace {

// One element standing for the whole control: its own children are ignored.
class Leaf : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
};

class ToggleRowAccessible : public Leaf {
public:
    explicit ToggleRowAccessible(SoftToggleRow* row)
        : Leaf(row, QAccessible::CheckBox)
    {
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }
    SoftToggleRow* row() const { return static_cast<SoftToggleRow*>(widget()); }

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
        if (row()->inert()) s.disabled = true;
        return s;
    }
    QStringList actionNames() const override { return row()->inert() ? QStringList() : QStringList { toggleAction() }; }
    void doAction(const QString& name) override
    {
        if (name == toggleAction() || name == pressAction()) row()->click();
    }
};

class StepChipAccessible : public Leaf {
public:
    explicit StepChipAccessible(SoftStepChip* chip)
        : Leaf(chip, QAccessible::SpinBox)
    {
    }
    SoftStepChip* chip() const { return static_cast<SoftStepChip*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) return QString::number(chip()->value());
        return Leaf::text(t);
    }
    QStringList actionNames() const override { return { increaseAction(), decreaseAction() }; }
    void doAction(const QString& name) override
    {
        if (name == increaseAction())
            chip()->adjust(StepChipValue::Adjustment::increment);
        else if (name == decreaseAction())
            chip()->adjust(StepChipValue::Adjustment::decrement);
        else
            chip()->adjust(StepChipValue::Adjustment::other);
    }
};

class RadioRowAccessible : public Leaf {
public:
    explicit RadioRowAccessible(SoftRadioRow* row)
        : Leaf(row, QAccessible::RadioButton)
    {
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = Leaf::state();
        s.checkable = true;
        s.checked = static_cast<SoftRadioRow*>(widget())->selected();
        return s;
    }
    QStringList actionNames() const override
    {
        return widget()->isEnabled() ? QStringList { pressAction() } : QStringList();
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && widget()->isEnabled()) static_cast<SoftRadioRow*>(widget())->click();
    }
};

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
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return { pressAction() }; }
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    SoftSegmented* segmented() const;
    SegmentedAccessible* picker_;
    std::size_t index_;
};

// The picker: a group whose children are its segments.
class SegmentedAccessible final : public QAccessibleWidget {
public:
    explicit SegmentedAccessible(SoftSegmented* picker)
        : QAccessibleWidget(picker, QAccessible::Grouping)
    {
        // The accessibility cache owns the segments from the start, so that
        // it and this picker never both delete one.
        for (std::size_t i = 0; i < picker->count(); ++i) {
            auto* segment = new SegmentAccessible(this, i);
            segments_.push_back(segment);
            ids_.push_back(QAccessible::registerAccessibleInterface(segment));
        }
    }
    ~SegmentedAccessible() override
    {
        // An id the cache has already let go of is ignored.
        for (const auto id : ids_) QAccessible::deleteAccessibleInterface(id);
    }
    SoftSegmented* picker() const { return static_cast<SoftSegmented*>(widget()); }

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
    return picker_->isValid() && index_ < segmented()->count();
}

SoftSegmented* SegmentAccessible::segmented() const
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
    return t == QAccessible::Name ? segmented()->title(index_) : QString();
}

QRect SegmentAccessible::rect() const
{
    const QRect local = segmented()->segmentRect(index_).toAlignedRect();
    return QRect(segmented()->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State SegmentAccessible::state() const
{
    QAccessible::State s;
    s.checkable = true;
    s.checked = segmented()->selection() == index_;
    if (!segmented()->isVisible()) s.invisible = true;
    return s;
}

void SegmentAccessible::doAction(const QString& name)
{
    if (name == pressAction()) segmented()->pick(index_);
}

QAccessibleInterface* kitFactory(const QString&, QObject* object)
{
    if (auto* row = qobject_cast<SoftToggleRow*>(object)) return new ToggleRowAccessible(row);
    if (auto* chip = qobject_cast<SoftStepChip*>(object)) return new StepChipAccessible(chip);
    if (auto* radio = qobject_cast<SoftRadioRow*>(object)) return new RadioRowAccessible(radio);
    if (auto* picker = qobject_cast<SoftSegmented*>(object)) return new SegmentedAccessible(picker);
    return nullptr;
}

} // namespace

void KitAccessibility::install()
{
    // Qt keeps a factory once however often it is installed, and drops them
    // all with the application object, so this runs on every construction.
    QAccessible::installFactory(kitFactory);
}

} // namespace bexo
