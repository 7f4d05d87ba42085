#include <gtest/gtest.h>

#include "app/tray/StatusItemChoice.h"

using namespace bexo;

TEST(StatusItemChoice, OneStatusItemShowsAtATime)
{
    struct Case {
        StatusChipSetting setting;
        bool trayEmbeds;
        StatusItemChoice shows;
    } cases[] = {
        // The chip stands in only while no tray embeds the icon.
        { StatusChipSetting::automatic, false, { true, true } },
        { StatusChipSetting::automatic, true, { true, false } },
        // Asked for, the chip is the one item, tray or none.
        { StatusChipSetting::always, false, { false, true } },
        { StatusChipSetting::always, true, { false, true } },
        { StatusChipSetting::never, false, { true, false } },
        { StatusChipSetting::never, true, { true, false } },
    };
    for (const Case& c : cases) {
        const StatusItemChoice got = StatusItemChoice::of(c.setting, c.trayEmbeds);
        EXPECT_EQ(got, c.shows) << int(c.setting) << " " << c.trayEmbeds;
        // Never two items on show: with a tray, the icon and the chip
        // exclude each other.
        EXPECT_FALSE(c.trayEmbeds && got.tray && got.chip) << int(c.setting);
    }
}
