/*
 * Checks the keep-awake wording, the menu built from it, the menu's placement and the footer that
 * shows the result. KeepAwakeWords turns a mode and a length into text. KeepAwakeMenu takes an
 * Input, filled by hand or read from a model with inputOf, and gives rows and chip text; choose
 * then applies a row to the model. The language is a global setting in TextTables, so a test that
 * switches to Spanish sets English again before it ends. The last two tests run on a ModelTestRig,
 * where time moves only when the scheduler is advanced.
 */
#include <gtest/gtest.h>

#include "app/keepawake/KeepAwakeWords.h"
#include "app/popover/FooterContent.h"
#include "app/popover/KeepAwakeMenu.h"
#include "core/journal/JournalText.h"
#include "core/text/TextLookup.h"
#include "model/ModelActionRig.h"

using namespace bexo;
using namespace bexo::testing;
using M = KeepAwakeMode;

TEST(KeepAwakeWords, PhrasesTakeThePluralFormOfEachCount)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    // written is what phrase gives for false, spoken what it gives for true. 90 minutes splits
    // into 1 hour and 30 minutes, so it reads 1h 30m or 1 hour 30 minutes. 120 leaves no minutes
    // over, and then both forms use the full word. A negative length reads as 0.
    struct Case {
        int minutes;
        const char* written;
        const char* spoken;
    };
    const std::vector<Case> cases {
        { 60, "1 hour", "1 hour" },
        { 120, "2 hours", "2 hours" },
        { 90, "1h 30m", "1 hour 30 minutes" },
        { 61, "1h 1m", "1 hour 1 minute" },
        { 150, "2h 30m", "2 hours 30 minutes" },
        { 45, "45 min", "45 minutes" },
        { 1, "1 min", "1 minute" },
        { 0, "0 min", "0 minutes" },
        { -5, "0 min", "0 minutes" },
        { 720, "12 hours", "12 hours" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeepAwakeWords::phrase(c.minutes, false), c.written) << c.minutes;
        EXPECT_EQ(KeepAwakeWords::phrase(c.minutes, true), c.spoken) << c.minutes;
    }
    EXPECT_EQ(KeepAwakeWords::title(M::timedOption1, 60), "For 1 hour");
    EXPECT_EQ(KeepAwakeWords::title(M::timedOption2, 120), "For 2 hours");
    // Hours and minutes each take their own plural form: 61 gives hora and minuto, both singular,
    // while 150 gives horas and minutos.
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    EXPECT_EQ(KeepAwakeWords::title(M::timedOption1, 60), "Durante 1 hora");
    EXPECT_EQ(KeepAwakeWords::title(M::off, 0), "Desactivado");
    EXPECT_EQ(KeepAwakeWords::phrase(60, true), "1 hora");
    EXPECT_EQ(KeepAwakeWords::phrase(120, true), "2 horas");
    EXPECT_EQ(KeepAwakeWords::phrase(61, true), "1 hora 1 minuto");
    EXPECT_EQ(KeepAwakeWords::phrase(150, true), "2 horas 30 minutos");
    // Left on Spanish, the global language would change the text that later tests in the same
    // process compare.
    TextTables::setCurrentLanguage(TextLanguage::english);
}

TEST(KeepAwakeWords, TimeLeftReadsInWholeMinutesRoundedUp)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    struct Case {
        // No value means there is no time to show: the clock reads Off and the spoken text is
        // empty.
        std::optional<double> secondsLeft;
        const char* clock;
        const char* spoken;
    };
    // The third case is 2700 - 900 - 1 = 1799 seconds, one short of 30 minutes, and rounds up to
    // 30. Under a minute the text says so instead of rounding up to 1. The clock form keeps a
    // zero, as in 2h 0m, while the spoken form drops it.
    const std::vector<Case> cases {
        { std::nullopt, "Off", "" },
        { 59, "<1m left", "less than 1 minute left" },
        { 60, "1m left", "1 minute left" },
        { 45 * 60 - 15 * 60 - 1, "30m left", "30 minutes left" },
        { 45 * 60.0, "45m left", "45 minutes left" },
        { 61 * 60.0, "1h 1m left", "1 hour 1 minute left" },
        { 120 * 60.0, "2h 0m left", "2 hours left" },
        { 60 * 60.0, "1h 0m left", "1 hour left" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeepAwakeWords::clockText(c.secondsLeft), c.clock) << c.clock;
        EXPECT_EQ(KeepAwakeWords::spokenLeft(c.secondsLeft), c.spoken) << c.clock;
    }
    EXPECT_EQ(KeepAwakeWords::tileValue(M::untilOff, std::nullopt), "On");
    // The timed mode shows its time left, 600 / 60 = 10 minutes; the modes on either side have no
    // deadline and use fixed words.
    EXPECT_EQ(KeepAwakeWords::tileValue(M::timedOption2, 600), "10m left");
    EXPECT_EQ(KeepAwakeWords::tileValue(M::whileTimer, std::nullopt), "This timer");
}

TEST(KeepAwakeWords, TheToastOfAChoiceNamesTheModeAndItsLength)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    using C = KeepAwakeWords::Copy;
    EXPECT_EQ(KeepAwakeWords::toastCopy(M::off, 0), (C { "Keep awake is off.", "Your computer can sleep again." }));
    EXPECT_EQ(KeepAwakeWords::toastCopy(M::untilOff, 0), (C { "Keeping your computer awake", "" }));
    EXPECT_EQ(KeepAwakeWords::toastCopy(M::timedOption1, 60), (C { "Keeping your computer awake for 1 hour", "" }));
    // The toast takes the spoken form of the length, so 90 gives 1 hour 30 minutes and not 1h 30m.
    EXPECT_EQ(KeepAwakeWords::toastCopy(M::timedOption2, 90),
        (C { "Keeping your computer awake for 1 hour 30 minutes", "" }));
    EXPECT_EQ(KeepAwakeWords::toastCopy(M::whileTimer, 0).detail, "Press the shortcut again to turn it off.");
    EXPECT_EQ(KeepAwakeWords::toastCopy(M::duringPomodoro, 0).title, "Keeping your computer awake during Pomodoro");
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    EXPECT_EQ(KeepAwakeWords::toastCopy(M::timedOption1, 60).title, "Manteniendo el equipo despierto durante 1 hora");
    // The hot-key line is in the catalogue too, with or without keys.
    EXPECT_EQ(KeepAwakeWords::againLine(""), "Pulsa el atajo otra vez para desactivarlo.");
    // The key names are put into the sentence as given; the empty string above selects a sentence
    // that speaks of the shortcut in general.
    EXPECT_EQ(KeepAwakeWords::againLine("Ctrl+Alt+K"), "Pulsa Ctrl+Alt+K otra vez para desactivarlo.");
    TextTables::setCurrentLanguage(TextLanguage::english);
}

TEST(KeepAwakeMenu, RowsTitlesSelectionAndTheMergedTimedRow)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    KeepAwakeMenu::Input input;
    input.current = M::untilOff;
    input.option1Minutes = 60;
    input.option2Minutes = 120;
    input.hasTarget = true;
    auto rows = KeepAwakeMenu::rows(input);
    std::vector<std::string> titles;
    for (const auto& row : rows) titles.push_back(row.title);
    // The checks by index below rely on this order: 0 is Off, 1 is until turned off, and 2 is the
    // first timed row.
    EXPECT_EQ(titles,
        (std::vector<std::string> {
            "Off", "Until I turn it off", "For 1 hour", "For 2 hours", "While this timer runs", "During a Pomodoro" }));
    EXPECT_TRUE(rows[1].selected);
    EXPECT_FALSE(rows[0].selected);

    // Equal lengths: five rows, the merged one selected for either timed mode
    // and keeping the second option when that one runs.
    input.option2Minutes = 60;
    // With option 2 running, the merged row must still stand for option 2. If it always stood for
    // option 1, picking the selected row would switch modes instead of changing nothing.
    input.current = M::timedOption2;
    rows = KeepAwakeMenu::rows(input);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[2].title, "For 1 hour");
    EXPECT_TRUE(rows[2].selected);
    EXPECT_EQ(rows[2].chooses, M::timedOption2);
    input.current = M::timedOption1;
    EXPECT_TRUE(KeepAwakeMenu::rows(input)[2].selected);
    EXPECT_EQ(KeepAwakeMenu::rows(input)[2].chooses, M::timedOption1);
    // When neither timed mode runs, the merged row falls back to the first option.
    input.current = M::off;
    EXPECT_EQ(KeepAwakeMenu::rows(input)[2].chooses, M::timedOption1);
}

TEST(KeepAwakeMenu, WhileThisTimerRunsNeedsATimerUnlessItIsTheCurrentMode)
{
    KeepAwakeMenu::Input input;
    input.hasTarget = false;
    EXPECT_TRUE(KeepAwakeMenu::choice(M::whileTimer, std::nullopt, input).disabled);
    // Either condition is enough to enable the row, so each is tried without the other: first the
    // current mode with no timer, then a timer under another mode.
    input.current = M::whileTimer;
    EXPECT_FALSE(KeepAwakeMenu::choice(M::whileTimer, std::nullopt, input).disabled);
    input.current = M::off;
    input.hasTarget = true;
    EXPECT_FALSE(KeepAwakeMenu::choice(M::whileTimer, std::nullopt, input).disabled);
    EXPECT_FALSE(KeepAwakeMenu::choice(M::duringPomodoro, std::nullopt, {}).disabled);
}

TEST(KeepAwakeMenu, ChipTextAndSymbolFollowTheMode)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    struct Case {
        M mode;
        const char* text;
        const char* symbol;
    };
    const std::vector<Case> cases {
        { M::off, "Keep awake", "moon.zzz" },
        { M::untilOff, "Keeping awake", "sun.max.fill" },
        { M::timedOption1, "Awake · 59m left", "sun.max.fill" },
        { M::timedOption2, "Awake · 59m left", "sun.max.fill" },
        { M::whileTimer, "Awake while this timer runs", "sun.max.fill" },
        { M::duringPomodoro, "Awake during Pomodoro", "sun.max.fill" },
    };
    for (const Case& c : cases) {
        KeepAwakeMenu::Input input;
        input.current = c.mode;
        // The same value is given for every mode, which shows that only the two timed modes put it
        // in the chip.
        input.tileValue = "59m left";
        EXPECT_EQ(KeepAwakeMenu::chipText(input), c.text);
        // chipSymbol is compared as a C string, so STREQ is needed to compare the characters and
        // not the pointers.
        EXPECT_STREQ(KeepAwakeMenu::chipSymbol(c.mode), c.symbol);
    }
}

// The last number of a placement is the menu's centre: the chip's top less the 8-point gap less
// half the height, so 400 - 8 - 100 = 292 for a 200-point menu. The room is the top less 16: at
// 116 that leaves 100, so a 200-point menu is cut to 100 and centred at 116 - 8 - 50 = 58. A
// measured height of 0 means not measured yet and uses the estimate.
TEST(KeepAwakeMenu, FloatsEightPointsAboveTheChipAndScrollsWhenRoomIsShort)
{
    using P = KeepMenuPlacement;
    // Estimated 234 points until measured; plenty of room.
    EXPECT_EQ(KeepAwakeMenu::placement(400, 120, 28, 0), (P { 234, false, 180, 400 - 8 - 117 }));
    EXPECT_EQ(KeepAwakeMenu::placement(400, 120, 28, 200), (P { 200, false, 180, 292 }));
    // Taller than the room: scrolls inside a menu exactly as tall as the room.
    EXPECT_EQ(KeepAwakeMenu::placement(116, 120, 28, 200), (P { 100, true, 180, 58 }));
    // Within half a point it still fits.
    EXPECT_EQ(KeepAwakeMenu::placement(216.3, 120, 28, 200)->scrolls, false);
    // 17 points or less below the top: no menu; an unplaced chip: no menu.
    EXPECT_FALSE(KeepAwakeMenu::placement(17, 120, 28, 200));
    // 17.5 - 16 leaves 1.5 points of room, just above the single point at which no menu is given.
    EXPECT_TRUE(KeepAwakeMenu::placement(17.5, 120, 28, 200));
    EXPECT_FALSE(KeepAwakeMenu::placement(400, 1, 28, 200));
    EXPECT_FALSE(KeepAwakeMenu::placement(400, 120, 1, 200));
}

TEST(KeepAwakeMenu, ChoosingSetsTheModeAndReportsOnlyARealChange)
{
    ModelTestRig rig;
    auto model = rig.build(false);
    // inputOf reads the model at this moment, so a row is only as fresh as the input it was built
    // from.
    KeepChoiceRow row = KeepAwakeMenu::choice(M::timedOption1, std::nullopt, KeepAwakeMenu::inputOf(*model));
    EXPECT_TRUE(KeepAwakeMenu::choose(*model, row));
    EXPECT_EQ(model->keepAwake().mode.get(), M::timedOption1);
    // The mode and the hold on sleep have to change together, both here and when the deadline ends
    // the mode.
    EXPECT_TRUE(rig.sleepless->isHeld());
    // No time has passed, so the full 60 minutes are left: the chip uses the clock form, 1h 0m,
    // and the accessibility label the spoken form, 1 hour.
    EXPECT_EQ(KeepAwakeMenu::chipText(KeepAwakeMenu::inputOf(*model)), "Awake · 1h 0m left");
    EXPECT_EQ(model->keepAwake().accessibilityLabel(), "Keep Awake, For 1 hour, 1 hour left");
    // The same mode again changes nothing.
    EXPECT_FALSE(KeepAwakeMenu::choose(*model, row));
    // The timed mode ends by itself at its deadline.
    rig.scheduler->advance(3600);
    // 3600 seconds are the 60 minutes of the first option, so the advance lands exactly on the
    // deadline and nothing else has to turn the mode off.
    EXPECT_EQ(model->keepAwake().mode.get(), M::off);
    EXPECT_FALSE(rig.sleepless->isHeld());

    // "While this timer runs" without a timer changes nothing.
    KeepChoiceRow whileRow = KeepAwakeMenu::choice(M::whileTimer, std::nullopt, KeepAwakeMenu::inputOf(*model));
    EXPECT_TRUE(whileRow.disabled);
    // choose refuses the row too, so the rule does not rest on the menu alone to block a disabled
    // entry.
    EXPECT_FALSE(KeepAwakeMenu::choose(*model, whileRow));
    model->startNew(600);
    // The row must be built again: the earlier one was made before the timer existed and still
    // says disabled.
    whileRow = KeepAwakeMenu::choice(M::whileTimer, std::nullopt, KeepAwakeMenu::inputOf(*model));
    EXPECT_TRUE(KeepAwakeMenu::choose(*model, whileRow));
    // The mode is tied to one timer by its id, here the one that has focus after startNew.
    EXPECT_EQ(model->keepAwake().followed(), model->focusedID.get());
}

TEST(FooterContent, TodaysFocusShowsBesideJournalFromAMinute)
{
    // Below 60 seconds there is no detail at all, rather than a label that reads zero.
    EXPECT_FALSE(FooterContent::focusDetail(59));
    EXPECT_EQ(FooterContent::focusDetail(60), JournalText::focusLabel(60));

    ModelTestRig rig;
    auto model = rig.build(false);
    TextTables::setCurrentLanguage(TextLanguage::english);
    FooterContent footer = FooterContent::of(*model);
    EXPECT_EQ(footer.keepText, "Keep awake");
    EXPECT_EQ(footer.keepSymbol, "moon.zzz");
    EXPECT_FALSE(footer.keepOn);
    EXPECT_EQ(footer.journalText, "Journal");
    EXPECT_FALSE(footer.journalDetail);
    const Instant now = rig.clock->now();
    const Uuid timer = Uuid::random();
    // The entry starts 1500 seconds before now and is finished at now, so it adds 1500 seconds of
    // focus. begin has to come first, because finish finds the entry by the timer's id.
    model->journal().begin(JournalPending(
        Uuid::random(), timer, JournalKind::pomodoro, "Write", 1500, now - 1500, now, false, JournalDevice::computer));
    model->journal().finish(timer, now, model->calendar(), false);
    EXPECT_EQ(FooterContent::of(*model).journalDetail, JournalText::focusLabel(1500));
    model->keepAwake().choose(KeepAwakeMode::untilOff);
    // The footer is a value built from the model at the time of the call, so it has to be fetched
    // again to show the new mode.
    footer = FooterContent::of(*model);
    EXPECT_EQ(footer.keepText, "Keeping awake");
    EXPECT_TRUE(footer.keepOn);
}
