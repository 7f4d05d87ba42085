#include "ui/controls/KitAccessibility.h"

#include <QAccessibleWidget>

#include "app/controls/StepChipValue.h"
#include "ui/controls/SoftRadioRow.h"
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

QAccessibleInterface* kitFactory(const QString&, QObject* object)
{
    if (auto* row = qobject_cast<SoftToggleRow*>(object)) return new ToggleRowAccessible(row);
    if (auto* chip = qobject_cast<SoftStepChip*>(object)) return new StepChipAccessible(chip);
    if (auto* radio = qobject_cast<SoftRadioRow*>(object)) return new RadioRowAccessible(radio);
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
