#pragma once
// What assistive technology hears of the kit's drawn controls: a toggle row
// is one check box whose value is "On" or "Off", a step chip one adjustable
// spin box, a radio row a radio button that reports whether it is selected,
// a segmented picker a group of radio buttons, one per segment, a label its
// text. Their inner parts (labels, the drawn switch, the chip's buttons) are
// not separate elements.
//
// Other drawn widgets say what they are through the traits below, which
// the kit's interface reads off the widget each time a reader asks, and
// through two small mix-ins: an adjustable control (a dial) and a widget
// that paints buttons or texts of its own (the notch card, the pill).
//
// Qt caches one interface per widget, and a widget under construction can
// already have been given a plain one (Qt describes a widget whenever it
// tells of a change, such as a name set before the kit's factory was
// installed or while only its base class was built); setting a trait or
// calling `adopt` replaces such a plain interface with the kit's.

#include <cstddef>
#include <vector>

#include <QAccessible>
#include <QRect>
#include <QString>

class QWidget;

namespace bexo {

struct KitAccessibility {
    KitAccessibility() = delete;

    // Installs the interfaces' factory; every such control calls it.
    static void install();
    // Makes sure the widget is described by the kit's interface from now on.
    static void adopt(QWidget* widget);

    // The widget's role (a heading, a text, an image...).
    static void setRole(QWidget* widget, QAccessible::Role role);
    // A label that opens a section.
    static void markHeading(QWidget* widget);
    // The value read after the name ("On", "48 percent"); empty clears it.
    // Listeners hear of a change.
    static void setValue(QWidget* widget, const QString& value);
    // A control that switches something on and off: a check box, checked
    // while on, whose action toggles it. Listeners hear of a change.
    static void setToggle(QWidget* widget, bool on);
    // One of a set of choices, selected while it is the current one.
    static void setSelected(QWidget* widget, bool selected);
    // Left out of what assistive technology reads (a picture, a decoration).
    static void hide(QWidget* widget);

    // The traits as they stand (for the interface and for tests).
    static QAccessible::Role roleOf(const QWidget* widget, QAccessible::Role fallback);
    static QString valueOf(const QWidget* widget);
};

// A drawn control that a reader adjusts step by step: one spin box with
// increase and decrease actions and a spoken value. Its own children are
// not separate elements.
class KitAdjustable {
public:
    virtual ~KitAdjustable() = default;
    // The value as it is read ("5:30").
    virtual QString adjustableText() const = 0;
    // The value as a number, and its range, for readers that show one.
    virtual double adjustableValue() const = 0;
    virtual double adjustableMinimum() const = 0;
    virtual double adjustableMaximum() const = 0;
    // One step up (+1) or down (-1).
    virtual void adjustBy(int steps) = 0;

protected:
    // Call after each change of the value, with the widget it is.
    void adjustableChanged(QWidget* self) const;
};

// A widget that paints buttons (or texts) of its own instead of holding
// widgets for them: each becomes an accessible child with its name and
// frame; a push button has a press action.
class KitPaintedButtons {
public:
    struct Button {
        QString name;
        QRect rect; // in the widget's coordinates
        QAccessible::Role role = QAccessible::Button; // or a text, a picture
        bool operator==(const Button&) const = default;
    };
    virtual ~KitPaintedButtons() = default;
    virtual std::vector<Button> paintedButtons() const = 0;
    virtual void pressPaintedButton(std::size_t index) = 0;

protected:
    // Call when the buttons changed (others came, or went).
    static void paintedButtonsChanged(QWidget* self);
};

} // namespace bexo
