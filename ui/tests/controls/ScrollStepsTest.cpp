#include <vector>

#include <gtest/gtest.h>

#include <QWheelEvent>
#include <QWidget>

#include "KitTestSupport.h"
#include "ui/controls/ScrollSteps.h"
#include "ui/design/StillPicture.h"

using namespace bexo;

namespace {

// Counts the wheel events that reach it.
class Beneath : public QWidget {
public:
    int wheels = 0;

protected:
    void wheelEvent(QWheelEvent* e) override
    {
        ++wheels;
        e->accept();
    }
};

void scroll(QWidget* target, QPoint local, QPoint pixels, QPoint angle, Qt::ScrollPhase phase, bool inverted = false)
{
    const QPointF global = target->mapToGlobal(QPointF(local));
    QWheelEvent event(QPointF(local), global, pixels, angle, Qt::NoButton, Qt::NoModifier, phase, inverted);
    QApplication::sendEvent(target, &event);
}

struct Rig {
    test::KitApp app;
    QWidget window;
    Beneath* beneath = new Beneath;
    ScrollSteps* steps = nullptr;
    std::vector<int> seen;

    Rig()
    {
        window.resize(300, 200);
        beneath->setParent(&window);
        beneath->setGeometry(0, 0, 300, 200);
        steps = new ScrollSteps([this](int s) { seen.push_back(s); }, &window);
        steps->setGeometry(50, 50, 100, 40);
        window.show();
    }
};

} // namespace

TEST(ScrollStepsTest, TrackpadAndWheelOverTheStepperStepAndAreSwallowed)
{
    Rig rig;
    ASSERT_TRUE(rig.steps->watching());
    // Delivered to the widget beneath, as Qt does: the stepper lets clicks
    // and the pointer through, and catches the scroll on its way.
    scroll(rig.beneath, { 60, 60 }, { 0, 10 }, { 0, 80 }, Qt::ScrollBegin);
    scroll(rig.beneath, { 60, 60 }, { 0, 10 }, { 0, 80 }, Qt::ScrollUpdate);
    scroll(rig.beneath, { 60, 60 }, { 0, 10 }, { 0, 80 }, Qt::ScrollUpdate);
    EXPECT_EQ(rig.seen, (std::vector<int> { 1, 1 }));
    EXPECT_DOUBLE_EQ(rig.steps->accumulated(), 6);
    scroll(rig.beneath, { 60, 60 }, { 0, 40 }, { 0, 320 }, Qt::ScrollMomentum);
    EXPECT_EQ(rig.seen.size(), 2u);
    // A notched wheel: one step per event, natural scrolling flips it.
    scroll(rig.beneath, { 60, 60 }, {}, { 0, -120 }, Qt::NoScrollPhase);
    scroll(rig.beneath, { 60, 60 }, {}, { 0, -120 }, Qt::NoScrollPhase, true);
    EXPECT_EQ(rig.seen, (std::vector<int> { 1, 1, -1, 1 }));
    EXPECT_EQ(rig.beneath->wheels, 0);
}

TEST(ScrollStepsTest, AScrollOverANestedChildStepsOnceAndGoesNoFurther)
{
    // Qt hands an ignored wheel event on to each parent in turn; once the
    // stepper has taken it, no parent sees it and it is not counted again.
    Rig rig;
    auto* card = new QWidget(rig.beneath);
    card->setGeometry(40, 40, 120, 60);
    auto* label = new QWidget(card);
    label->setGeometry(0, 0, 120, 60);
    card->show();
    label->show();
    scroll(label, { 20, 20 }, {}, { 0, 120 }, Qt::NoScrollPhase);
    EXPECT_EQ(rig.seen, (std::vector<int> { 1 }));
    EXPECT_EQ(rig.beneath->wheels, 0);
}

TEST(ScrollStepsTest, ScrollsElsewhereReachTheirOwnViews)
{
    Rig rig;
    scroll(rig.beneath, { 10, 10 }, {}, { 0, 120 }, Qt::NoScrollPhase);
    EXPECT_TRUE(rig.seen.empty());
    EXPECT_EQ(rig.beneath->wheels, 1);

    // Another window under the same screen point is not the stepper's.
    Beneath other;
    other.setGeometry(rig.window.geometry());
    other.show();
    scroll(&other, { 60, 60 }, {}, { 0, 120 }, Qt::NoScrollPhase);
    EXPECT_TRUE(rig.seen.empty());
    EXPECT_EQ(other.wheels, 1);
}

TEST(ScrollStepsTest, WatchesOnlyWhileShownAndNeverForPictures)
{
    Rig rig;
    scroll(rig.beneath, { 60, 60 }, { 0, 9 }, { 0, 72 }, Qt::ScrollBegin);
    rig.window.hide();
    EXPECT_FALSE(rig.steps->watching());
    EXPECT_EQ(rig.steps->accumulated(), 0);
    rig.window.show();
    EXPECT_TRUE(rig.steps->watching());

    QWidget picture;
    const StillPicture still;
    StillPicture::attach(&picture, &still);
    auto* steps = new ScrollSteps([](int) {}, &picture);
    picture.show();
    EXPECT_FALSE(steps->watching());
}
