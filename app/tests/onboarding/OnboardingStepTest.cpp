/*
 * Pins the fixed table of nine onboarding steps and the frame derived from a step number. A frame
 * combines the step's texts and picture with footer buttons and a progress label, and its wording
 * follows the current language, which the checks set for a limited scope. Numbers outside the
 * table are covered too, because lookup, content and footer treat them differently.
 */
#include <gtest/gtest.h>

#include "app/onboarding/OnboardingStep.h"
#include "app/tests/onboarding/OnboardingTestSupport.h"

using namespace bexo;
using bexo::testing::LanguageScope;

// Any change to a title, symbol, picture, card height or the order must be repeated in these rows.
TEST(OnboardingStep, TheNineStepsInOrder)
{
    struct Row {
        const char* title;
        const char* symbol;
        const char* picture;
        int cardHeight;
    };
    const Row rows[] = {
        { "Hi. I\u2019m Bexo.", "checkmark", "bexo-work", 140 },
        { "How long can you really focus?", "timer", "bexo-work", 140 },
        { "A thought just walked in.", "lightbulb", "bexo-lastthing", 140 },
        { "That was focus. This is rest.", "cup.and.saucer", "bexo-break", 140 },
        { "Busy? Just say it.", "text.bubble", "bexo-tricks", 140 },
        { "How much water today?", "drop", "bexo-water-glass", 96 },
        { "Little nudges.", "eye", "bexo-eyes-away", 140 },
        { "Almost set.", "bell", "bexo-eyes-blink", 96 },
        { "You\u2019re set.", "checkmark", "bexo-long-break", 140 },
    };
    // Stops here on a size mismatch, since the loop below would otherwise index past the rows.
    ASSERT_EQ(OnboardingSteps::all().size(), std::size(rows));
    for (int i = 0; i < OnboardingSteps::kCount; ++i) {
        const OnboardingStepInfo& info = OnboardingSteps::all()[i];
        // The enum value must equal the table position, because steps are handled as plain
        // integers elsewhere.
        EXPECT_EQ(static_cast<int>(info.step), i);
        EXPECT_EQ(info.title, rows[i].title);
        EXPECT_EQ(info.symbol, rows[i].symbol);
        EXPECT_EQ(info.picture, rows[i].picture);
        EXPECT_EQ(info.cardHeight, rows[i].cardHeight);
    }
    // The strict lookup gives nothing just outside 0 to 8, while the lenient one falls back to
    // hello.
    EXPECT_EQ(OnboardingSteps::from(-1), std::nullopt);
    EXPECT_EQ(OnboardingSteps::from(9), std::nullopt);
    EXPECT_EQ(OnboardingSteps::shown(12), OnboardingStep::hello);
}

TEST(OnboardingStep, TheFooterOfEachStep)
{
    LanguageScope english(TextLanguage::english);
    struct Case {
        int step;
        bool back;
        // Empty on the last step, where the start and not-now pair takes the place of Next.
        std::optional<std::string> next;
        bool startAndNotNow;
        bool skip;
    };
    const Case cases[] = {
        { 0, false, "Next", false, true },
        { 1, true, "Next", false, true },
        { 5, true, "Save my goal", false, true },
        { 7, true, "Next", false, true },
        { 8, false, std::nullopt, true, false },
    };
    for (const Case& c : cases) {
        const OnboardingFrame frame = OnboardingFrame::of(c.step, true);
        EXPECT_EQ(frame.showsBack, c.back) << c.step;
        EXPECT_EQ(frame.nextTitle, c.next) << c.step;
        EXPECT_EQ(frame.showsStartAndNotNow, c.startAndNotNow) << c.step;
        EXPECT_EQ(frame.showsSkip, c.skip) << c.step;
    }
    // The label counts from 1, so step 0 reads as 1 and step 8 as 9.
    EXPECT_EQ(OnboardingFrame::of(0, true).progressLabel, "Step 1 of 9");
    EXPECT_EQ(OnboardingFrame::of(8, true).progressLabel, "Step 9 of 9");
    // Nested inside the English scope; the two unwind in reverse order, so the language from
    // before the test comes back.
    LanguageScope spanish(TextLanguage::spanish);
    EXPECT_EQ(OnboardingFrame::of(0, true).progressLabel, "Paso 1 de 9");
    EXPECT_EQ(OnboardingFrame::of(5, true).nextTitle, "Guardar objetivo");
}

TEST(OnboardingStep, TheArtCardShowsTheMascotOrTheSymbol)
{
    for (int step = 0; step < OnboardingSteps::kCount; ++step) {
        EXPECT_TRUE(OnboardingFrame::of(step, true).showsMascot) << step;
        // Hello always shows its picture.
        EXPECT_EQ(OnboardingFrame::of(step, false).showsMascot, step == 0) << step;
    }
    EXPECT_EQ(OnboardingFrame::of(3, true).cardFill, DesignTokens::Swatches::mint);
    EXPECT_EQ(OnboardingFrame::of(4, true).cardFill, DesignTokens::Swatches::paperDeep);
    // An unknown step shows hello's content, while the footer keeps the number.
    LanguageScope english(TextLanguage::english);
    const OnboardingFrame unknown = OnboardingFrame::of(11, false);
    EXPECT_EQ(unknown.title, "Hi. I\u2019m Bexo.");
    EXPECT_TRUE(unknown.showsMascot);
    // Hello itself has no Back button, so this true value shows that the footer works from the raw
    // 11 and not from the step whose content is shown.
    EXPECT_TRUE(unknown.showsBack);
}
