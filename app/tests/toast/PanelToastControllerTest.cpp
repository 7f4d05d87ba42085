#include <gtest/gtest.h>

#include "app/toast/PanelToastController.h"
#include "platform/memory/ManualScheduler.h"

using namespace bexo;

namespace {

// Two screens side by side; the pointer picks one. The face is one line
// (30 points) per text, as a stand-in for real text layout.
struct FakePanel final : ToastPanel {
    struct Shared {
        std::optional<ToastRect> area = ToastRect { 0, 25, 1920, 1055 };
        std::vector<ToastRect> presented;
        int orderedOut = 0;
        int built = 0;
        double lineHeight = 30;
    };
    explicit FakePanel(std::shared_ptr<Shared> shared)
        : shared(std::move(shared))
    {
        ++this->shared->built;
    }
    double measuredHeight(const ToastModel& model, double) override
    {
        return shared->lineHeight * (model.detail.empty() ? 1 : 2);
    }
    std::optional<ToastRect> availableArea() override { return shared->area; }
    void present(const ToastRect& frame) override { shared->presented.push_back(frame); }
    void orderOut() override { ++shared->orderedOut; }
    std::shared_ptr<Shared> shared;
};

struct PanelToastControllerTest : ::testing::Test {
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>(Instant::sinceReferenceDate(700000000));
    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>(clock);
    std::shared_ptr<FakePanel::Shared> panel = std::make_shared<FakePanel::Shared>();
    bool reduce = false;
    PanelToastController toasts { scheduler,
        [this](ToastModel&) { return std::make_unique<FakePanel>(panel); }, [this] { return reduce; } };
};

} // namespace

TEST_F(PanelToastControllerTest, ANewerToastReplacesTheTextAndRestartsTheClock)
{
    EXPECT_FALSE(toasts.hasPanel()); // nothing built before the first toast
    toasts.show("Tea paused.", "4:10 left.");
    EXPECT_FALSE(toasts.model().visible);
    scheduler->runDue();
    EXPECT_TRUE(toasts.model().visible); // on the next turn

    scheduler->advance(1);
    toasts.show("Keeping your computer awake", "");
    EXPECT_EQ(toasts.model().title, "Keeping your computer awake");
    EXPECT_EQ(toasts.model().detail, "");
    EXPECT_FALSE(toasts.model().visible); // enters again
    scheduler->runDue();
    EXPECT_TRUE(toasts.model().visible);

    // The first toast's dismissal (at 2.7 s) is gone; the second's comes at
    // 2.7 s after it, the panel leaves a fade later.
    scheduler->advance(2.69);
    EXPECT_TRUE(toasts.model().visible);
    scheduler->advance(0.01);
    EXPECT_FALSE(toasts.model().visible);
    EXPECT_EQ(panel->orderedOut, 0);
    scheduler->advance(0.2);
    EXPECT_EQ(panel->orderedOut, 1);
    scheduler->advance(60);
    EXPECT_EQ(panel->orderedOut, 1);
    EXPECT_EQ(panel->built, 1);
    EXPECT_EQ(toasts.generation(), 2);
}

TEST_F(PanelToastControllerTest, ReducedMotionFadesFaster)
{
    reduce = true;
    toasts.show("Keep awake ended", "");
    EXPECT_TRUE(toasts.model().reduce);
    scheduler->advance(2.64);
    EXPECT_TRUE(toasts.model().visible);
    scheduler->advance(0.01);
    EXPECT_FALSE(toasts.model().visible);
    scheduler->advance(0.15);
    EXPECT_EQ(panel->orderedOut, 1);
}

TEST_F(PanelToastControllerTest, ThePanelSitsUnderTheTopOfTheScreenUnderThePointer)
{
    // A second screen to the right, its panel bar 32 points high.
    panel->area = ToastRect { 1920, 32, 2560, 1408 };
    toasts.show("Keeping your computer awake", "");
    ASSERT_EQ(panel->presented.size(), 1u);
    EXPECT_EQ(panel->presented[0], (ToastRect { 1920 + 1280 - 150, 32 + 12, 300, 44 + 8 }));

    // A two-line face makes the panel grow; it is never lower than 44 + 8.
    toasts.show("Keep awake is off.", "Your computer can sleep again.");
    EXPECT_EQ(panel->presented[1].height, 60 + 8);
    panel->lineHeight = 10;
    toasts.show("Short", "");
    EXPECT_EQ(panel->presented[2].height, 52);

    // No screen at all: nothing shows and nothing is scheduled.
    panel->area.reset();
    const int before = toasts.generation();
    toasts.show("Nowhere", "");
    EXPECT_EQ(toasts.generation(), before);
    EXPECT_EQ(panel->presented.size(), 3u);
}

TEST_F(PanelToastControllerTest, WhereBannersShowAtTheTopCentreTheToastSitsBesideTheirPlace)
{
    // GNOME Shell's banners take 540..1060 of a 1600-point work area.
    panel->area = ToastRect { 0, 32, 1600, 968 };
    toasts.bannersAtTopCentre = true;
    toasts.show("No sound", "");
    ASSERT_EQ(panel->presented.size(), 1u);
    EXPECT_EQ(panel->presented[0].x, 540 - 8 - 300);
    EXPECT_EQ(panel->presented[0].y, 32 + 12);
    // Elsewhere, the top centre.
    toasts.bannersAtTopCentre = false;
    toasts.show("No sound", "");
    EXPECT_EQ(panel->presented[1].x, 800 - 150);
}
