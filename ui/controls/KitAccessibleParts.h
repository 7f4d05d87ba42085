#pragma once
// The kit's accessible interfaces for widgets that describe themselves
// through traits, adjust step by step or paint their own buttons (see
// KitAccessibility.h). Only the kit's factory makes them.

#include <functional>
#include <vector>

#include <QAccessibleWidget>

#include "ui/controls/KitAccessibility.h"

namespace bexo {

// The widget properties that hold the traits.
namespace KitTrait {
inline constexpr const char* role = "bexo.accessible.role";
inline constexpr const char* value = "bexo.accessible.value";
inline constexpr const char* toggle = "bexo.accessible.toggle";
inline constexpr const char* selected = "bexo.accessible.selected";
inline constexpr const char* hidden = "bexo.accessible.hidden";
} // namespace KitTrait

// Marks the interfaces the kit made, so that a plain one can be told apart.
class KitOwned {
public:
    virtual ~KitOwned() = default;
};

// A read-only text for readers that show a control's text (a spin box's
// "5:30"): no caret, no selection.
class KitShownText final : public QAccessibleTextInterface {
public:
    explicit KitShownText(std::function<QString()> text)
        : text_(std::move(text))
    {
    }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int start, int end) const override;
    int characterCount() const override { return int(text_().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int* start, int* end) const override;

private:
    std::function<QString()> text_;
};

// A widget described by its traits: a drawn label, a heading, a toggle
// tile, a chip that is one of a set. Buttons keep a button's press action
// and are one element: the labels drawn inside them are not read apart.
class KitTraitsAccessible final : public QAccessibleWidget, public KitOwned {
public:
    explicit KitTraitsAccessible(QWidget* widget);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    void* interface_cast(QAccessible::InterfaceType type) override;

private:
    bool whole() const;
    KitShownText shown_;
};

// A KitAdjustable widget: one spin box, its children ignored.
class KitAdjustableAccessible final : public QAccessibleWidget, public QAccessibleValueInterface, public KitOwned {
public:
    KitAdjustableAccessible(QWidget* widget, KitAdjustable* adjustable);

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override { return adjustable_->adjustableValue(); }
    void setCurrentValue(const QVariant&) override { }
    QVariant maximumValue() const override { return adjustable_->adjustableMaximum(); }
    QVariant minimumValue() const override { return adjustable_->adjustableMinimum(); }
    QVariant minimumStepSize() const override { return 0; }

private:
    KitAdjustable* adjustable_;
    KitShownText shown_;
};

class KitPaintedButtonAccessible;

// A KitPaintedButtons widget: its own children, then one push button per
// painted button.
class KitPaintedButtonsAccessible final : public QAccessibleWidget, public KitOwned {
public:
    KitPaintedButtonsAccessible(QWidget* widget, KitPaintedButtons* painter);
    ~KitPaintedButtonsAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    KitPaintedButtons* painter() const { return painter_; }
    QWidget* owner() const { return widget(); }

private:
    KitPaintedButtonAccessible* button(std::size_t index) const;
    KitPaintedButtons* painter_;
    // Made on first use and kept; one past the current count is invalid.
    mutable std::vector<KitPaintedButtonAccessible*> buttons_;
    mutable std::vector<QAccessible::Id> ids_;
};

} // namespace bexo
