#include <gtest/gtest.h>

#include "app/cards/SentenceFlowLayout.h"
#include "app/cards/SentencePreviewContent.h"
#include "core/text/TextLookup.h"

using namespace bexo;
using C = SentencePreviewContent;

namespace {

PlannedTimer planned(int id, std::string name, double seconds, bool after = false)
{
    PlannedTimer t;
    t.id = id;
    t.name = std::move(name);
    t.seconds = seconds;
    t.afterPrevious = after;
    if (after) t.follows = id - 1;
    return t;
}

} // namespace

TEST(SentencePreviewContent, ChipsHintAndSpokenLabels)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    SentencePreview preview { false, { planned(0, "tea", 180), planned(1, "pasta", 660) } };
    EXPECT_EQ(C::understood(preview.timers[0]), "3 min · tea");
    EXPECT_EQ(C::understood(preview.timers[1]), "11 min · pasta");
    EXPECT_EQ(C::hint(preview), "Return starts 2");
    preview.timers[1] = planned(1, "pasta", 660, true);
    EXPECT_EQ(C::hint(preview), "Return starts 1 · 1 next");
    // In Spanish the verb and the noun agree with the count.
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    EXPECT_EQ(C::hint(preview), "Intro: empieza 1 · 1 después");
    preview.timers[1] = planned(1, "pasta", 660);
    EXPECT_EQ(C::hint(preview), "Intro: empiezan 2 temporizadores");
    preview.timers.pop_back();
    EXPECT_EQ(C::hint(preview), "Intro: empieza 1 temporizador");
    TextTables::setCurrentLanguage(TextLanguage::english);
    preview.timers.push_back(planned(1, "pasta", 660, true));
    struct Case {
        PlannedTimer timer;
        const char* chip;
        const char* spoken;
    };
    const Case cases[] {
        { planned(0, "timer", 300), "5 min", "5 minutes" },
        { planned(0, "TIMER", 90), "1:30", "1 minute, 30 seconds" },
        { planned(0, "", 7200), "120 min", "2 hours" },
        { planned(0, "bread", 3725), "1:02:05 · bread", "1 hour, 2 minutes, 5 seconds, bread" },
        { planned(0, "", 45), "0:45", "45 seconds" },
        { planned(0, "", -3), "0:00", "0 seconds" },
        { planned(0, "", 61), "1:01", "1 minute, 1 second" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(C::spoken(c.timer), c.spoken);
        EXPECT_EQ(C::understood(c.timer), c.chip) << c.spoken;
    }
}

TEST(SentenceFlowLayout, HintStaysOnTheFirstLineWhenItFits)
{
    const SentenceFlowLayout layout;
    // One short chip: the hint sits at the right end of the first line.
    auto one = layout.frames({ 80, 100 }, 300);
    EXPECT_EQ(one[0], (FlowFrame { 0, 0, 80, 28 }));
    EXPECT_EQ(one[1], (FlowFrame { 200, 0, 100, 28 }));
    // Chips fill the first line: the hint goes below the last chip line.
    auto full = layout.frames({ 120, 120, 100 }, 300);
    EXPECT_EQ(full[1], (FlowFrame { 126, 0, 120, 28 }));
    EXPECT_EQ(full[2], (FlowFrame { 200, 34, 100, 28 }));
    // Half a point of tolerance.
    EXPECT_EQ(layout.frames({ 194.5, 100 }, 300)[1].y, 0);
    EXPECT_EQ(layout.frames({ 195, 100 }, 300)[1].y, 34);
    // Wrapping chips and a chip wider than the row, capped and alone on its
    // line; a short hint still fits after the first chip.
    auto wrapped = layout.frames({ 200, 200, 400, 50 }, 300);
    EXPECT_EQ(wrapped[1], (FlowFrame { 0, 34, 200, 28 }));
    EXPECT_EQ(wrapped[2], (FlowFrame { 0, 68, 300, 28 }));
    EXPECT_EQ(wrapped[3], (FlowFrame { 250, 0, 50, 28 }));
    EXPECT_DOUBLE_EQ(layout.height({ 200, 200, 400, 50 }, 300), 96);
    EXPECT_EQ(layout.frames({ 200, 200, 400, 120 }, 300)[3], (FlowFrame { 180, 102, 120, 28 }));
    EXPECT_TRUE(layout.frames({}, 300).empty());
    EXPECT_DOUBLE_EQ(layout.height({}, 300), 28);
}
