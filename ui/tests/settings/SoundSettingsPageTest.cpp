#include <gtest/gtest.h>

#include <optional>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "QtTestApplication.h"
#include "app/settings/SettingsFrame.h"
#include "platform/memory/ManualScheduler.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/settings/SoundSettingsPage.h"
#include "ui/testkit/ShotModel.h"

using namespace bexo;

namespace {

struct AppScope {
    AppScope()
    {
        bexo::testing::sharedApplication();
    }
};

struct SoundPageRig {
    AppScope scope;
    ShotModel shot = ShotModel::make("sound.page.test");
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>(Instant::sinceReferenceDate(0));
    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>(clock);
    int taps = 0;
    SettingsHaptics haptics { [] { return true; }, scheduler, [this](HapticPattern) { ++taps; } };
    std::function<void(FocusPermission)> pendingAnswer;

    std::unique_ptr<SoundSettingsPage> build(FocusPermission focus)
    {
        SoundSettingsPage::Hooks hooks;
        hooks.haptics = &haptics;
        hooks.focus = focus;
        hooks.requestFocus = [this](std::function<void(FocusPermission)> answer) { pendingAnswer = answer; };
        auto page = std::make_unique<SoundSettingsPage>(shot.model, hooks);
        page->resize(320, 400);
        page->show();
        return page;
    }
};

} // namespace

TEST(SoundSettingsPage, EachControlWritesItsKey)
{
    SoundPageRig rig;
    auto page = rig.build(FocusPermission::notDetermined);

    // The volume is stored when the drag ends, not while it moves.
    AlarmVolumeSlider* slider = page->slider();
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(slider->width() - 1, 8));
    EXPECT_FALSE(rig.shot.suite->hasStoredValue("vesk.alarmVolume"));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() - 1, 8));
    EXPECT_GT(rig.shot.suite->number("vesk.alarmVolume"), 0.99);
    EXPECT_EQ(rig.taps, 6); // from 48 % to the end: six tens crossed

    page->stopChoice()->pick(1);
    EXPECT_EQ(rig.shot.suite->integer("vesk.alarmAutoStop"), 300);
    page->focusChoice()->pick(2);
    EXPECT_EQ(rig.shot.suite->text("vesk.focusSound"), "silent");

    // Allow asks; the answer stores that the question was asked.
    QPushButton* allow = page->findChild<QPushButton*>();
    ASSERT_TRUE(allow);
    allow->click();
    ASSERT_TRUE(rig.pendingAnswer);
    EXPECT_FALSE(rig.shot.suite->hasStoredValue("vesk.focusAsked"));
    rig.pendingAnswer(FocusPermission::authorized);
    EXPECT_TRUE(rig.shot.suite->boolean("vesk.focusAsked"));
}

TEST(SoundSettingsPage, ABuiltPageShowsTheStoredValues)
{
    SoundPageRig rig;
    rig.shot.suite->setInteger("vesk.alarmAutoStop", 900);
    rig.shot.model->settings().focusSound = FocusSound::ring;
    rig.shot.model->sound()->setVolume(0.7);
    auto page = rig.build(FocusPermission::authorized);
    EXPECT_EQ(page->stopChoice()->selection(), 2u);
    EXPECT_EQ(page->focusChoice()->selection(), 0u);
    EXPECT_DOUBLE_EQ(page->slider()->volume(), 0.7);
    EXPECT_EQ(page->findChild<QPushButton*>(), nullptr); // no caption while allowed
}

TEST(SoundSettingsPage, AllowShowsTheStatusReadAfterTheAnswer)
{
    SoundPageRig rig;
    FocusPermission reads = FocusPermission::notDetermined;
    rig.shot.model->focusAccess().reading = [&reads] { return FocusReading { reads, false }; };
    auto page = rig.build(FocusPermission::notDetermined);
    const auto visibleLinks = [&page] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return page->findChildren<QPushButton*>().size();
    };

    // An answer that leaves the status undecided keeps Allow and stores nothing.
    page->findChild<QPushButton*>()->click();
    rig.pendingAnswer(FocusPermission::notDetermined);
    EXPECT_EQ(visibleLinks(), 1u);
    EXPECT_EQ(page->findChild<QPushButton*>()->text(), "Allow");
    EXPECT_FALSE(rig.shot.suite->hasStoredValue("vesk.focusAsked"));

    // The caption follows the status as it reads once the desktop answered.
    page->findChild<QPushButton*>()->click();
    reads = FocusPermission::authorized;
    rig.pendingAnswer(FocusPermission::denied);
    EXPECT_EQ(visibleLinks(), 0u);
    EXPECT_TRUE(rig.shot.suite->boolean("vesk.focusAsked"));
}

TEST(SoundSettingsPage, AnAnswerAfterThePageIsGoneIsStillStored)
{
    SoundPageRig rig;
    auto page = rig.build(FocusPermission::notDetermined);
    page->findChild<QPushButton*>()->click();
    page.reset();
    ASSERT_TRUE(rig.pendingAnswer);
    rig.pendingAnswer(FocusPermission::denied);
    EXPECT_TRUE(rig.shot.suite->boolean("vesk.focusAsked"));
}
