/*
 * Checks the sizes that keep the artwork in proportion: pose heights worked out from a width, and
 * a speech cloud that is an oval for short lines and round for longer ones.
 */
#include <gtest/gtest.h>

#include "app/cards/MascotGeometry.h"

using namespace bexo;

TEST(MascotGeometry, StillHeightFollowsThePoseProportions)
{
    EXPECT_DOUBLE_EQ(MascotGeometry::phaseStillHeight("bexo-break", 130), 130.0 * 743 / 800);
    EXPECT_DOUBLE_EQ(MascotGeometry::phaseStillHeight("bexo-long-break", 130), 130.0 * 800 / 512);
    EXPECT_DOUBLE_EQ(MascotGeometry::phaseStillHeight("bexo-work", 112), 112.0 * 800 / 754);
    // An unknown pose gets the work proportions, 754 by 800.
    EXPECT_DOUBLE_EQ(MascotGeometry::phaseStillHeight("anything", 754), 800);
}

TEST(SpeechCloudLayout, ShortLinesTakeTheOvalSizedToTheLine)
{
    struct Case {
        const char* text;
        double cap;
        double width;
        const char* art;
    };
    // The expected oval widths follow f / 0.64, with f = 6.6 per character plus 8, held between
    // 118 and the cap: 22 characters give 153.2 / 0.64 = 239.375. At 23 the round art takes the
    // whole cap.
    const Case cases[] {
        { "1234567890123456789012", 300, 239.375, "bexoCloudOval" }, // 22: f = 153.2
        { "1234567890123456789012", 200, 200, "bexoCloudOval" }, { "seven!!", 300, 118, "bexoCloudOval" }, // f = 54.2
        { "12345678", 300, 118, "bexoCloudOval" }, // f = 60.8, 95 -> 118
        { "12345678901234567890123", 260, 260, "bexoCloudRound" },
        { "ñandú ñandú", 300, 80.6 / 0.64, "bexoCloudOval" }, // 11 characters, not 15 bytes
    };
    for (const Case& c : cases) {
        const SpeechCloudLayout layout = SpeechCloudLayout::of(c.text, c.cap);
        EXPECT_DOUBLE_EQ(layout.width, c.width) << c.text;
        EXPECT_EQ(layout.art, c.art) << c.text;
    }
    const SpeechCloudLayout round = SpeechCloudLayout::of("a line of more than twenty-two", 240);
    // The insets follow different sides: 0.16 of the width is 38.4, 0.3 of the height is 60.
    EXPECT_DOUBLE_EQ(round.height, 200);
    EXPECT_DOUBLE_EQ(round.leading, 240 * 0.16);
    EXPECT_DOUBLE_EQ(round.bottom, 200 * 0.3);
}
