#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QAccessible>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include "QtTestApplication.h"
#include "core/duration/DurationFormat.h"
#include "core/presets/PresetStore.h"
#include "model/ModelActionRig.h"
#include "support/ImageDifference.h"
#include "support/PaintedRegions.h"
#include "ui/cards/SentencePreviewRow.h"
#include "ui/controls/ChipButton.h"
#include "ui/design/DrawPreferences.h"
#include "ui/design/StillPicture.h"
#include "ui/design/ThemeColors.h"
#include "ui/journal/ParkThought.h"
#include "ui/pomodoro/DurationDial.h"
#include "ui/pomodoro/PomodoroCard.h"
#include "ui/pomodoro/PomodoroIdle.h"
#include "ui/popover/PresetChipsRow.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

struct PomodoroViewsTest : QtApplicationTest {
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model = rig.build(false);
};

} // namespace

TEST_F(PomodoroViewsTest, DialDragsFromWhereItBeganAndWritesOnlyChanges)
{
    std::vector<double> written;
    DurationDial dial(300, 10, [&](double s) { written.push_back(s); });
    dial.resize(320, 46);
    dial.show();
    QTest::mousePress(&dial, Qt::LeftButton, {}, QPoint(160, 20));
    QTest::mouseMove(&dial, QPoint(126, 20)); // 3.4 spacings left: three steps longer
    QTest::mouseRelease(&dial, Qt::LeftButton, {}, QPoint(126, 20));
    EXPECT_DOUBLE_EQ(dial.seconds(), 480);
    dial.decrement();
    EXPECT_DOUBLE_EQ(dial.seconds(), 420);
    dial.moveTo(dial.currentStep());
    EXPECT_EQ(written, (std::vector<double> { 480, 420 }));
    dial.setSeconds(20000);
    dial.increment();
    EXPECT_EQ(written.size(), 3u);
    EXPECT_DOUBLE_EQ(written.back(), 10800);
    dial.increment();
    EXPECT_EQ(written.size(), 3u);
}

TEST_F(PomodoroViewsTest, RunningCardControlsCallTheModelAndFollowThePhase)
{
    auto slot = addSlot(*model, *rig.clock, TimerPhase::running, 1500, true);
    PomodoroCard card(model, slot);
    card.resize(320, card.heightForWidth(320));
    card.show();
    ASSERT_EQ(card.controls().size(), 4u); // pause, skip, restart, stop
    rig.clock->advance(60); // paused part-way (at its whole length it would wait to start)
    card.controls()[0]->click();
    EXPECT_EQ(slot->phase.get(), TimerPhase::paused);
    EXPECT_EQ(card.content().endLine, "Paused");
    ASSERT_EQ(card.controls().size(), 4u);
    card.controls()[1]->click(); // skip to the break
    EXPECT_EQ(slot->pomodoroPhase.get(), PomodoroPhase::shortBreak);
    EXPECT_EQ(card.controls().size(), 5u); // "+5" joins during a break
}

TEST_F(PomodoroViewsTest, TheRunningCardsButtonsStayPutWithAndWithoutAName)
{
    auto slot = addSlot(*model, *rig.clock, TimerPhase::running, 600);
    PomodoroCard card(model, slot);
    card.resize(320, card.heightForWidth(320));
    card.show();
    ASSERT_FALSE(card.controls().empty());
    const int height = card.heightForWidth(320);
    const int stopTop = card.controls().back()->mapTo(&card, QPoint(0, 0)).y();
    slot->name = "Tea";
    QCoreApplication::processEvents();
    card.resize(320, card.heightForWidth(320));
    QCoreApplication::processEvents();
    EXPECT_EQ(card.heightForWidth(320), height);
    EXPECT_EQ(card.controls().back()->mapTo(&card, QPoint(0, 0)).y(), stopTop);
}

// A new second repaints the digit cells from the first one that changed:
// 24:59 to 24:58 the last cell alone, not the card's width, and in the
// clock's rows alone, not the card under them; and what is on screen then
// is what a whole new paint of the card shows.
TEST_F(PomodoroViewsTest, ANewSecondRepaintsTheDigitsThatChangedAndLeavesNoOldInk)
{
    auto slot = addSlot(*model, *rig.clock, TimerPhase::running, 1500, true);
    PomodoroCard card(model, slot);
    card.resize(320, card.heightForWidth(320));
    PaintedRegions painted(&card);
    card.installEventFilter(&painted);
    ASSERT_TRUE(card.clockRows());
    card.clockRows()->installEventFilter(&painted);
    card.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !painted.regions.empty(); }, 5000)) << "the first frame";
    const auto nextSecond = [&] {
        const std::string before = DurationFormat::clock(slot->displayedSeconds());
        while (DurationFormat::clock(slot->displayedSeconds()) == before) {
            rig.clock->advance(0.25);
            model->tick();
            QCoreApplication::processEvents();
        }
        return DurationFormat::clock(slot->displayedSeconds());
    };
    while (nextSecond().back() != '9') { }
    painted.regions.clear();
    painted.painters.clear();
    nextSecond();
    card.removeEventFilter(&painted);

    ASSERT_EQ(painted.regions.size(), 1u);
    EXPECT_EQ(painted.painters.front(), card.clockRows()) << "the clock's rows, not the card under them";
    const QRect region = painted.regions.front();
    EXPECT_LT(region.width(), card.width() / 3) << "one digit of a clock that fills the card";
    EXPECT_GT(region.left(), card.width() / 2) << "the last cell";
    EXPECT_GT(region.height(), 20);

    // The window as the screen has it against the card painted afresh.
    const auto leftOver = [&card] {
        const QImage onScreen = card.screen()->grabWindow(card.winId()).toImage().copy(card.rect());
        const QImage fresh = card.grab().toImage().convertToFormat(onScreen.format());
        return largestChannelDifference(onScreen, fresh);
    };
    EXPECT_LE(leftOver(), 2) << "no ink of the old second is left";

    // Seconds on, the fill's edge has moved a few device pixels: each move
    // repaints the columns around it, and leaves no old fill behind.
    card.installEventFilter(&painted);
    painted.regions.clear();
    for (int i = 0; i < 12; ++i) nextSecond();
    card.removeEventFilter(&painted);
    card.clockRows()->removeEventFilter(&painted);
    EXPECT_TRUE(std::any_of(painted.regions.begin(), painted.regions.end(), [&](const QRect& r) {
        return r.height() > card.height() / 2 && r.width() < card.width() / 4;
    })) << "a repaint of the fill's edge alone";
    EXPECT_LE(leftOver(), 2) << "no fill of the edge drawn before is left";
}

// A new second that lies in the clock's rows is drawn from the tick's own
// turn of the loop, before the loop takes up any posted paint request.
TEST_F(PomodoroViewsTest, ANewSecondIsDrawnInTheTicksOwnTurn)
{
    auto slot = addSlot(*model, *rig.clock, TimerPhase::running, 1500, true);
    PomodoroCard card(model, slot);
    card.resize(320, card.heightForWidth(320));
    PaintedRegions painted(&card);
    ASSERT_TRUE(card.clockRows());
    card.clockRows()->installEventFilter(&painted);
    card.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !painted.regions.empty(); }, 5000)) << "the first frame";
    // Up to the tick before a new second, letting the loop paint.
    const std::string shown = DurationFormat::clock(slot->displayedSeconds());
    while (DurationFormat::clock(slot->displayedSeconds() - 0.25) == shown) {
        rig.clock->advance(0.25);
        model->tick();
        QCoreApplication::processEvents();
    }
    painted.regions.clear();
    rig.clock->advance(0.25);
    model->tick();
    ASSERT_NE(DurationFormat::clock(slot->displayedSeconds()), shown);
    EXPECT_FALSE(painted.regions.empty()) << "the new second waited for a later turn";
    card.clockRows()->removeEventFilter(&painted);
}

// The clock's rows lay the track and fill under the digits from an image
// they keep and mend where the edge moved: at every second, at 1x and 2x
// and in either appearance, they show what a card without them paints
// there itself, and the window shows them as the edge moves through them.
TEST_F(PomodoroViewsTest, TheClockRowsShowWhatTheCardPaintsUnderThem)
{
    // A minute across 320 points: the fill's edge moves more than a pixel
    // on every tick and crosses the clock's rows within the first seconds.
    // It steps without easing, so the window is compared at rest.
    auto slot = addSlot(*model, *rig.clock, TimerPhase::running, 60);
    PomodoroCard card(model, slot), alone(model, slot);
    for (PomodoroCard* each : { &card, &alone }) {
        DrawPreferences::setFlag(each, DrawPreferences::Flag::reduceMotion, true);
        each->resize(320, card.heightForWidth(320));
    }
    card.show();
    ASSERT_TRUE(card.clockRows());
    ASSERT_FALSE(card.clockRows()->isHidden()) << "the rows lie inside the face";
    const QRect rows = card.clockRowsArea();
    EXPECT_EQ(card.clockRows()->geometry(), rows);
    const auto rendered = [](PomodoroCard& which, qreal scale) {
        QImage image((QSizeF(which.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::transparent);
        which.render(&image);
        return image;
    };
    QCoreApplication::processEvents();
    alone.clockRows()->hide();
    const auto sameAsTheCard = [&](qreal scale, const std::string& when) {
        const QImage painted = rendered(alone, scale);
        if (card.isVisible()) {
            const QImage onScreen = card.screen()->grabWindow(card.winId()).toImage();
            EXPECT_EQ(onScreen.copy(card.rect()), painted.convertToFormat(onScreen.format()))
                << when << " on screen";
        }
        EXPECT_EQ(rendered(card, scale), painted) << when << " at " << scale << "x";
    };
    const auto ticks = [&](int count) {
        rig.clock->advance(0.25 * count);
        model->tick();
        QCoreApplication::processEvents();
    };
    // At 1x the window's own paints mend the image between the looks; at
    // 2x, with the window hidden, the looks alone do.
    const QImage first = rendered(card, 1);
    for (int step = 0; step < 10; ++step) {
        ticks(step % 3 + 1);
        sameAsTheCard(1, "after " + std::to_string(step) + " s");
    }
    EXPECT_NE(rendered(card, 1).copy(rows), first.copy(rows)) << "the fill moved through the rows";
    card.hide();
    for (int step = 0; step < 10; ++step) {
        ticks(step % 3 + 1);
        sameAsTheCard(2, "after " + std::to_string(step) + " more s");
    }
    for (PomodoroCard* each : { &card, &alone }) ThemeColors::setAppearance(each, Appearance::dark);
    sameAsTheCard(2, "in the dark appearance");
    sameAsTheCard(1, "in the dark appearance");
}

TEST_F(PomodoroViewsTest, RunningCardHostsTheParkRowOnlyDuringAFocusBlock)
{
    auto plain = addSlot(*model, *rig.clock, TimerPhase::running, 600);
    PomodoroCard plainCard(model, plain);
    EXPECT_EQ(plainCard.parkThought(), nullptr);

    auto slot = addSlot(*model, *rig.clock, TimerPhase::running, 1500, true);
    PomodoroCard card(model, slot);
    card.resize(320, card.heightForWidth(320));
    card.show();
    ParkThought* park = card.parkThought();
    ASSERT_NE(park, nullptr);
    EXPECT_EQ(park->look(), ParkThoughtState::Look::chip);
    // Full width, 10 points under the controls, and the card's last row.
    const int controlsBottom = card.controls()[0]->parentWidget()->geometry().bottom();
    EXPECT_EQ(park->geometry(), QRect(0, controlsBottom + 11, 320, park->height()));
    const int closed = card.heightForWidth(320);
    EXPECT_EQ(closed, controlsBottom + 11 + park->height());

    // What is typed lives through the card's redraws, and the open field
    // makes the card taller.
    park->openField();
    QTest::keyClicks(park->field(), "call the dentist");
    slot->remaining = 1400;
    QCoreApplication::processEvents();
    EXPECT_EQ(card.parkThought(), park);
    EXPECT_EQ(park->field()->text(), "call the dentist");
    EXPECT_EQ(card.heightForWidth(320), closed - park->chip()->sizeHint().height() + 40);

    // A break takes the row away; the next focus block starts closed.
    model->skipPhase(slot->id);
    EXPECT_EQ(card.parkThought(), nullptr);
    EXPECT_EQ(card.heightForWidth(320), card.controls()[0]->parentWidget()->geometry().bottom() + 1);
    model->skipPhase(slot->id);
    ASSERT_EQ(slot->pomodoroPhase.get(), PomodoroPhase::work);
    ASSERT_NE(card.parkThought(), nullptr);
    EXPECT_EQ(card.parkThought()->look(), ParkThoughtState::Look::chip);
}

TEST_F(PomodoroViewsTest, ChipClickSetsTheShownIdleTimerWhileAPomodoroRuns)
{
    auto pomodoro = addSlot(*model, *rig.clock, TimerPhase::running, 1500, true);
    model->focus(*pomodoro);
    auto shown = addSlot(*model, *rig.clock, TimerPhase::idle, 300);
    PopoverState state;
    PresetChipsRow row(model, state, [&] { return std::optional<Uuid>(shown->id); });
    row.resize(320, 36);
    row.show();
    const auto presets = model->presets().presets.get();
    ASSERT_EQ(row.chips().size(), presets.size());
    auto* ten = dynamic_cast<QAbstractButton*>(row.chips()[1]);
    ASSERT_TRUE(ten);
    ten->click();
    EXPECT_DOUBLE_EQ(state.queuedSeconds, presets[1].seconds);
    EXPECT_DOUBLE_EQ(shown->armed.get(), presets[1].seconds);
    EXPECT_EQ(pomodoro->phase.get(), TimerPhase::running);
    // An edited chip is no button: clicks reach its editor.
    row.edit(presets[0].id);
    QCoreApplication::processEvents();
    EXPECT_FALSE(dynamic_cast<QAbstractButton*>(row.chips()[0]));
}

TEST_F(PomodoroViewsTest, PreviewRowGrowsALineWhenTheHintNoLongerFits)
{
    auto planned = [](int id, std::string name, double seconds) {
        PlannedTimer t;
        t.id = id;
        t.name = std::move(name);
        t.seconds = seconds;
        return t;
    };
    SentencePreviewRow row({ false, { planned(0, "tea", 180) } });
    EXPECT_EQ(row.heightForWidth(320), 28);
    row.setPreview({ false, { planned(0, "tea", 180), planned(1, "pasta", 660), planned(2, "rice", 720) } });
    EXPECT_GT(row.heightForWidth(320), 28);
    row.setPreview({ true, { planned(0, "tea", 180), planned(1, "pasta", 660), planned(2, "rice", 720) } });
    EXPECT_EQ(row.heightForWidth(320), 28);
}

TEST_F(PomodoroViewsTest, AStillPictureMayHideTheDoneByTimeAndKeepsItsRoom)
{
    PomodoroIdle idle(model, nullptr, [] {});
    idle.resize(320, idle.height());
    const int height = idle.height();
    const QImage shown = idle.grab().toImage();
    const StillPicture picture { .hidesDoneBy = true };
    StillPicture::attach(&idle, &picture);
    const QImage hidden = idle.grab().toImage();
    StillPicture::attach(&idle, nullptr);
    EXPECT_NE(shown, hidden);
    EXPECT_EQ(idle.height(), height);
}

TEST_F(PomodoroViewsTest, ModeSwitchWritesTheFlagOnlyOnAChange)
{
    model->onboarding().idleOnce = false;
    ModeSwitch modes(model);
    modes.resize(320, 36);
    modes.show();
    int changes = 0;
    auto watch = model->onboarding().idleOnce.changed().connect([&](const bool&) { ++changes; });
    // Each side is its own button; the chosen one is checked.
    QTest::mouseClick(modes.side(false), Qt::LeftButton);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(modes.side(false)->isChecked());
    QTest::mouseClick(modes.side(true), Qt::LeftButton);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(model->onboarding().idleOnce.get());
    EXPECT_TRUE(modes.side(true)->isChecked());
    EXPECT_FALSE(modes.side(false)->isChecked());
    QTest::mouseClick(modes.side(true), Qt::LeftButton);
    EXPECT_EQ(changes, 1);
    // The gap between the sides takes no click.
    QTest::mouseClick(&modes, Qt::LeftButton, {}, QPoint(160, 18));
    EXPECT_TRUE(model->onboarding().idleOnce.get());
}

TEST_F(PomodoroViewsTest, RunningCardReadsItsPaintedTextsAndItsDashesAsOneLabel)
{
    auto slot = addSlot(*model, *rig.clock, TimerPhase::running, 1500, true);
    PomodoroCard card(model, slot);
    card.resize(320, card.heightForWidth(320));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&card);
    std::vector<QString> texts;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (child->role() != QAccessible::StaticText) continue;
        texts.push_back(child->text(QAccessible::Name));
        EXPECT_TRUE(child->actionInterface()->actionNames().isEmpty()) << "a text takes no press";
        EXPECT_FALSE(child->rect().isEmpty());
    }
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[1], "Focus block 1 of 4");
    EXPECT_TRUE(
        std::find(texts.begin(), texts.end(), QString::fromStdString(card.content().spokenRemaining)) != texts.end())
        << "the clock reads the time left in words";
}
