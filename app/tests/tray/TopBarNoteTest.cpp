#include <gtest/gtest.h>

#include "app/tray/TopBarNote.h"
#include "platform/memory/InMemoryPreferences.h"

using namespace bexo;

TEST(TopBarNote, IsDueOnlyOnGnomeWithoutAnItemHostWhileTheChipStandsIn)
{
    struct Case {
        const char* desktop;
        bool itemHost;
        bool chip;
        bool due;
    } cases[] = {
        { "GNOME", false, true, true },
        // Debian's and Ubuntu's sessions name it in a list, in any case.
        { "ubuntu:GNOME", false, true, true },
        { "gnome-flashback:gnome", false, true, true },
        // The extension's host shows the icon in the bar.
        { "GNOME", true, true, false },
        // No chip on show: nothing for the note to explain.
        { "GNOME", false, false, false },
        // Other desktops, or a name that only starts like GNOME's.
        { "XFCE", false, true, false },
        { "KDE", false, true, false },
        { "GNOME-Classic", false, true, false },
        { "", false, true, false },
        { ":", false, true, false },
    };
    for (const Case& c : cases) {
        InMemoryPreferences stored;
        EXPECT_EQ(TopBarNote::due(c.desktop, c.itemHost, c.chip, stored), c.due) << c.desktop << " " << c.itemHost;
    }
}

TEST(TopBarNote, IsToldOnceAndRemembered)
{
    InMemoryPreferences stored;
    EXPECT_TRUE(TopBarNote::take("GNOME", false, true, stored));
    EXPECT_TRUE(stored.boolean(TopBarNote::kToldKey));
    EXPECT_FALSE(TopBarNote::take("GNOME", false, true, stored));
    EXPECT_FALSE(TopBarNote::due("GNOME", false, true, stored));
    // Not due: taking it leaves no mark, so it can still be told later.
    InMemoryPreferences other;
    EXPECT_FALSE(TopBarNote::take("GNOME", true, true, other));
    EXPECT_FALSE(other.hasStoredValue(TopBarNote::kToldKey));
    EXPECT_FALSE(TopBarNote::text().empty());
}
