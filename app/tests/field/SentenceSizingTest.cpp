#include <gtest/gtest.h>

#include <cmath>

#include "app/field/SentenceSizing.h"

using namespace bexo;

namespace {

// A sentence of `words` words of `wordWidth` points per point of size.
SentenceSizing::LineCount wrapping(int words, double wordWidth)
{
    return [=](double width, const SentenceStep& step) {
        const double perLine = std::max(1.0, std::floor(width / (wordWidth * step.point)));
        return int(std::ceil(words / perLine));
    };
}

} // namespace

TEST(SentenceSizingTest, StepsDownUntilTheSentenceFitsAndNeverBackUp)
{
    struct Case {
        int current;
        bool empty;
        double width, height;
        int words;
        int step;
    } cases[] = {
        { 0, false, 300, 60, 4, 0 }, // 196 wide: 2 words a line at 20 pt, 2 lines of 24 fit 60
        { 0, false, 300, 60, 6, 2 }, // 3 lines at each size: 18 high ones fit, 20.4 high ones do not
        { 0, false, 300, 30, 40, 3 }, // never fits: stops at 13 pt
        { 2, false, 300, 200, 1, 2 }, // never goes back up while there is text
        { 3, true, 300, 60, 0, 0 }, // an empty sentence is back at 20 pt
        { 1, false, 124, 10, 40, 1 }, // too narrow to measure: unchanged
        { 1, false, 300, 20, 40, 1 }, // too low to measure
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.words << " words in " << c.width << "x" << c.height);
        EXPECT_EQ(SentenceSizing::stepFor(c.current, c.empty, c.width, c.height, wrapping(c.words, 4.9)), c.step);
    }
    // The bare card's field gives the sentence its whole width: 6 words at
    // 300 points take 3 lines of 2 with the side room, 2 lines of 3 without,
    // which fit 60 points at 20 pt.
    EXPECT_EQ(SentenceSizing::sideInsetFor(true), 0);
    EXPECT_EQ(SentenceSizing::sideInsetFor(false), SentenceSizing::sideInset);
    EXPECT_EQ(SentenceSizing::stepFor(0, false, 300, 60, wrapping(6, 4.9), SentenceSizing::sideInsetFor(true)), 0);
    EXPECT_DOUBLE_EQ(SentenceSizing::step(0).lineHeight, 24);
    EXPECT_DOUBLE_EQ(SentenceSizing::step(3).point, 13);
    EXPECT_DOUBLE_EQ(SentenceSizing::step(9).point, 13);
    EXPECT_DOUBLE_EQ(SentenceSizing::kern(20), -0.4);
}

TEST(SentenceSizingTest, PlacesFittingTextCentredAndOverflowOnWholeLines)
{
    const auto fits = SentenceSizing::place(2, 24, 64, 0);
    EXPECT_FALSE(fits.overflow);
    EXPECT_DOUBLE_EQ(fits.topInset, 8);
    EXPECT_DOUBLE_EQ(fits.editorHeight, 64);
    // Too tall but not yet at the last step: still centred (clamped at 0).
    EXPECT_FALSE(SentenceSizing::place(5, 24, 64, 2).overflow);
    EXPECT_DOUBLE_EQ(SentenceSizing::place(5, 24, 64, 2).topInset, 0);
    // At 13 pt: 4 whole lines of 15.6 fit 64, centred in what is left.
    const auto over = SentenceSizing::place(6, 15.6, 64, 3);
    EXPECT_TRUE(over.overflow);
    EXPECT_DOUBLE_EQ(over.verticalInset, (64 - 4 * 15.6) / 2);
    EXPECT_DOUBLE_EQ(over.editorHeight, 6 * 15.6);
    EXPECT_DOUBLE_EQ(SentenceSizing::snapToLine(40, 15.6), 31.2);
    EXPECT_DOUBLE_EQ(SentenceSizing::snapToLine(46.5, 15.6), 46.8);
}

TEST(SentenceSizingTest, BareClockStaysWithinItsBaseAndFadesOnlyRealChanges)
{
    EXPECT_DOUBLE_EQ(SentenceSizing::bareClockPoint(200, 40, 100), 40); // room to spare: base
    EXPECT_DOUBLE_EQ(SentenceSizing::bareClockPoint(200, 40, 250), 32);
    EXPECT_DOUBLE_EQ(SentenceSizing::bareClockPoint(50, 40, 250), 26); // floor: 0.65 of 40
    EXPECT_DOUBLE_EQ(SentenceSizing::bareClockPoint(0, 40, 0), 26);

    EXPECT_TRUE(SentenceSizing::fades(20, 17, false));
    EXPECT_FALSE(SentenceSizing::fades(20, 17, true));
    EXPECT_FALSE(SentenceSizing::fades(0, 17, false));
    EXPECT_FALSE(SentenceSizing::fades(17, 17.1, false));
    EXPECT_FALSE(SentenceSizing::fades(17, 17, false));
}
