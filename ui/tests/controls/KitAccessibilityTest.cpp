// What a screen reader reads of the kit's drawn controls, asked through
// Qt's accessibility interfaces as the desktop's bridge asks: the duration
// dial, widgets described by their traits, and an interface cached before
// the widget was complete. (Events reach no bridge offscreen: the desktop
// suite hears them.)

#include <gtest/gtest.h>

#include <vector>

#include <QAccessible>
#include <QLabel>
#include <QPushButton>

#include "QtTestApplication.h"
#include "core/text/TextLookup.h"
#include "ui/controls/KitAccessibility.h"
#include "ui/controls/KitLabel.h"
#include "ui/pomodoro/DurationDial.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

struct KitAccessibilityTest : QtApplicationTest {
    KitAccessibilityTest() { TextTables::setCurrentLanguage(TextLanguage::english); }
    static QAccessibleInterface* read(QObject* object) { return QAccessible::queryAccessibleInterface(object); }
    static QString shownText(QAccessibleInterface* iface)
    {
        return iface->textInterface() ? iface->textInterface()->text(0, -1) : QStringLiteral("<no text>");
    }
};

} // namespace

TEST_F(KitAccessibilityTest, TheDialIsOneSpinBoxReadAsLengthAndItsClockThatItsActionsStep)
{
    std::vector<double> written;
    DurationDial dial(330, 10, [&](double s) { written.push_back(s); });
    QAccessibleInterface* iface = read(&dial);
    ASSERT_TRUE(iface);
    EXPECT_EQ(iface->role(), QAccessible::SpinBox);
    EXPECT_EQ(iface->text(QAccessible::Name), "Length");
    EXPECT_EQ(iface->text(QAccessible::Value), "5:30");
    EXPECT_EQ(iface->text(QAccessible::Description), "") << "the value is not a description";
    EXPECT_EQ(shownText(iface), "5:30") << "what a reader shows of a spin box";
    ASSERT_TRUE(iface->valueInterface());
    EXPECT_EQ(iface->valueInterface()->currentValue().toDouble(), 330);
    EXPECT_EQ(iface->valueInterface()->minimumValue().toDouble(), 15);
    EXPECT_EQ(iface->valueInterface()->maximumValue().toDouble(), 10800);
    EXPECT_EQ(iface->childCount(), 0) << "the scroll catcher inside is not an element";

    ASSERT_TRUE(iface->actionInterface());
    const QStringList actions = iface->actionInterface()->actionNames();
    EXPECT_TRUE(actions.contains(QAccessibleActionInterface::increaseAction())) << actions.join(",").toStdString();
    EXPECT_TRUE(actions.contains(QAccessibleActionInterface::decreaseAction()));

    // 330 sits on the 300 step: one up is 360, then two down 300 and 285.
    iface->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(iface->text(QAccessible::Value), "6:00");
    EXPECT_EQ(iface->valueInterface()->currentValue().toDouble(), 360);
    iface->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    iface->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(iface->text(QAccessible::Value), "4:45");
    EXPECT_EQ(written, (std::vector<double> { 360, 300, 285 }));
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(written.size(), 3u) << "any other action does nothing";

    dial.setSeconds(3725);
    EXPECT_EQ(iface->text(QAccessible::Value), "1:02:05") << "hours once past an hour";
    dial.setSeconds(15);
    iface->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(written.size(), 3u) << "nothing below the first step";
}

TEST_F(KitAccessibilityTest, TraitsGiveDrawnWidgetsTheirRoleValueAndState)
{
    // A toggle tile: a check box that is checked while on, whose value is
    // said and whose action toggles it; its drawn label is part of it.
    QPushButton tile("Sound");
    auto* inside = new QLabel("Sound", &tile);
    (void)inside;
    int clicks = 0;
    QObject::connect(&tile, &QPushButton::clicked, [&] { ++clicks; });
    KitAccessibility::setToggle(&tile, true);
    KitAccessibility::setValue(&tile, "On");
    QAccessibleInterface* toggle = read(&tile);
    EXPECT_EQ(toggle->role(), QAccessible::CheckBox);
    EXPECT_EQ(toggle->text(QAccessible::Name), "Sound");
    EXPECT_EQ(toggle->text(QAccessible::Value), "On");
    EXPECT_TRUE(toggle->state().checkable);
    EXPECT_TRUE(toggle->state().checked);
    EXPECT_EQ(toggle->childCount(), 0);
    ASSERT_TRUE(toggle->actionInterface());
    EXPECT_EQ(toggle->actionInterface()->actionNames().value(0), QAccessibleActionInterface::toggleAction());
    toggle->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(clicks, 1);
    KitAccessibility::setToggle(&tile, false);
    EXPECT_FALSE(toggle->state().checked);
    tile.setEnabled(false);
    EXPECT_TRUE(toggle->state().disabled);
    EXPECT_FALSE(toggle->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    toggle->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(clicks, 1) << "a disabled tile does nothing";

    // One chip of a set: a button that reports whether it is the one.
    QPushButton chip("30");
    KitAccessibility::setSelected(&chip, false);
    QAccessibleInterface* choice = read(&chip);
    EXPECT_EQ(choice->role(), QAccessible::Button);
    EXPECT_TRUE(choice->state().selectable);
    EXPECT_FALSE(choice->state().selected);
    KitAccessibility::setSelected(&chip, true);
    EXPECT_TRUE(choice->state().selected);
    EXPECT_EQ(choice->actionInterface()->actionNames().value(0), QAccessibleActionInterface::pressAction());

    // Texts: a drawn label reads its text, a heading is one.
    KitLabel label("Rings at the end", {});
    QAccessibleInterface* text = read(&label);
    EXPECT_EQ(text->role(), QAccessible::StaticText);
    EXPECT_EQ(text->text(QAccessible::Name), "Rings at the end");
    label.setText("Rings twice");
    EXPECT_EQ(text->text(QAccessible::Name), "Rings twice");
    QLabel heading("Other timers");
    KitAccessibility::markHeading(&heading);
    EXPECT_EQ(read(&heading)->role(), QAccessible::Heading);
    EXPECT_EQ(read(&heading)->text(QAccessible::Name), "Other timers");

    // A decoration is left out.
    KitLabel unit("min", {});
    KitAccessibility::hide(&unit);
    EXPECT_TRUE(read(&unit)->state().invisible);
}

TEST_F(KitAccessibilityTest, AWidgetDescribedBeforeItWasCompleteIsDescribedAfreshOnceItIs)
{
    // Qt describes a widget as soon as it tells of a change, here before
    // it was marked: a plain element, cached.
    QWidget page;
    QLabel heading("Keep awake", &page);
    QAccessibleInterface* early = read(&heading);
    ASSERT_EQ(early->role(), QAccessible::StaticText);
    const QAccessible::Id earlyId = QAccessible::uniqueId(early);
    KitAccessibility::markHeading(&heading);
    EXPECT_EQ(QAccessible::accessibleInterface(earlyId), nullptr) << "the plain one is gone";
    EXPECT_EQ(read(&heading)->role(), QAccessible::Heading);
    EXPECT_EQ(read(&heading)->text(QAccessible::Name), "Keep awake");

    DurationDial dial(300, 10, {}, &page);
    EXPECT_EQ(read(&dial)->role(), QAccessible::SpinBox);
    KitLabel label("Tea", {}, &page);
    EXPECT_EQ(read(&label)->text(QAccessible::Name), "Tea");
}
