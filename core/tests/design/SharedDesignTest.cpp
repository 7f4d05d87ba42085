/*
 * Checks which mascot still belongs to a timer state, where mascot art is found on disk, and how
 * the shared and companion colours are computed. The art test builds a small folder tree of its
 * own and removes it at the end. The accent colours depend on the process-wide soft coral switch,
 * which its test saves and restores by hand as there is no fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/design/SharedDesign.h"
#include "core/mascot/MascotStill.h"

using namespace bexo;

TEST(MascotStill, NamesTheStillOfATimerState)
{
    using P = TimerPhase;
    using Q = PomodoroPhase;
    // An idle timer shows the work still even when the phase is a short break, whereas a paused
    // one keeps the still of its break.
    EXPECT_EQ(MascotStill::name(true, P::idle, Q::shortBreak), "bexo-work");
    EXPECT_EQ(MascotStill::name(true, P::paused, Q::shortBreak), "bexo-break");
    EXPECT_EQ(MascotStill::name(true, P::finished, Q::longBreak), "bexo-long-break");
    EXPECT_EQ(MascotStill::name(true, P::running, Q::work), "bexo-work");
    // With the first argument false the stills come from another set, chosen here by the timer
    // state while the phase stays at work.
    EXPECT_EQ(MascotStill::name(false, P::next, Q::work), "bexo-eyes-away");
    EXPECT_EQ(MascotStill::name(false, P::paused, Q::work), "bexo-eyes-blink");
    EXPECT_EQ(MascotStill::name(false, P::finished, Q::work), "bexo-lastthing");
}

TEST(MascotStill, AssetsAreLookedUpByKindAndNamesStayInsideTheArtFolder)
{
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto root = std::filesystem::temp_directory_path() / ("bexo-art-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "art");
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // lookups begin.
    std::ofstream(root / "art" / "bexo-work.webp") << "x";
    // Same name, wrong place: the url check below must return the copy inside "art", not this one.
    std::ofstream(root / "bexo-work.webp") << "x";
    std::ofstream(root / "bexoMoodBored.png") << "x";
    std::ofstream(root / "bexo-break.png") << "x";
    EXPECT_TRUE(MascotStill::assetExists(root, "bexo-work"));
    // Mood pictures are PNG files directly under the root, unlike the WebP stills in "art".
    EXPECT_TRUE(MascotStill::assetExists(root, "bexoMoodBored"));
    EXPECT_FALSE(MascotStill::assetExists(root, "bexo-break")); // a PNG, but stills are WebP
    EXPECT_EQ(MascotArtFile::url(root, "bexo-work", "webp"), root / "art" / "bexo-work.webp");
    // Empty names, either kind of slash and ".." give no path, so a name cannot lead out of the
    // art folder.
    for (const char* bad : { "", "../bexo-work", "art/bexo-work", "a\\b", ".." })
        EXPECT_FALSE(MascotArtFile::url(root, bad, "webp")) << bad;
    std::filesystem::remove_all(root);
}

TEST(SharedDesign, ColoursAndChannels)
{
    EXPECT_EQ(Rgb255::fromHex(0x3B6B5B), Rgb255(59, 107, 91));
    EXPECT_EQ(Rgb255::fromHex(0x3B6B5B).hex(), 0x3B6B5Bu);
    // 0.5 · 255 = 127.5 rounds up to 128; the halfway mix below rounds the same way.
    EXPECT_EQ(Rgb255::fromUnit(0.5, 1, 0), Rgb255(128, 255, 0));
    EXPECT_EQ(CompanionAccent::mix({ 0, 0, 0 }, { 255, 255, 255 }, 0.5), Rgb255(128, 128, 128));
    EXPECT_EQ(CompanionAccent::mix({ 1, 2, 3 }, { 9, 9, 9 }, 0), Rgb255(1, 2, 3));
    // Either prefix and either letter case are read, but five digits or a letter beyond F give no
    // colour.
    EXPECT_EQ(hexColor("#0C0D10"), 0x0C0D10u);
    EXPECT_EQ(hexColor("0x8fdcc2"), 0x8FDCC2u);
    EXPECT_FALSE(hexColor("#12345"));
    EXPECT_FALSE(hexColor("#12345G"));
    EXPECT_EQ(Palette::edge(false), (Shade { 0x000000, 0.08 }));
    EXPECT_EQ(Palette::hairline(false), (Shade { 0x000000, 0.10 }));
    // The light edge and hairline differ in opacity, 0.08 against 0.10; the dark ones must be
    // identical.
    EXPECT_EQ(Palette::edge(true), Palette::hairline(true));
    EXPECT_EQ(Palette::scrim(true), (Shade { 0x0C0D10, 0.18 }));
    EXPECT_EQ(Palette::foregroundDim(false).rgb, 0x4A4E56u);
    EXPECT_EQ(CompanionPalette::inset(false).rgb, CompanionPalette::screenLight);
    EXPECT_EQ(CompanionPalette::ringTrack(false), (Shade { 0x24182F, 0.17 }));
    EXPECT_EQ(Palette::inkComponents()[0], 12 / 255.0);
}

TEST(SharedDesign, CompanionAccentColours)
{
    struct Case {
        Accent accent;
        bool soft;
        std::uint32_t brand, ring, dark, tab, glyph;
    } cases[] = {
        { Accent::lime, false, 0xD8FF47, 0x87973C, 0xB1CE42, 0x82913B, 0x1C2800 },
        { Accent::cyan, false, 0x33F2EB, 0x2D9BA0, 0x30C3C1, 0x2D949A, 0x002E2C },
        { Accent::coral, true, 0xEE8A74, 0xC67366, 0xC27265, 0xBE6E63, 0x2B2320 },
        { Accent::coral, false, 0xFF6B61, 0xE9635C, 0xCF5A56, 0xDF5F5A, 0x3B0F0A },
        { Accent::violet, false, 0xB861FF, 0xB861FF, 0x9852D1, 0xB15DF5, 0x2A083D },
    };
    // The loop's checks are non-fatal, so the switch is put back after it even when a colour is
    // wrong.
    const bool wasSoft = accentSoftCoral();
    for (const auto& c : cases) {
        SCOPED_TRACE(toText(c.accent));
        setAccentSoftCoral(c.soft);
        EXPECT_EQ(CompanionAccentColors::brand(c.accent).hex(), c.brand);
        EXPECT_EQ(CompanionAccentColors::ringLight(c.accent).hex(), c.ring);
        EXPECT_EQ(CompanionAccentColors::dark(c.accent).hex(), c.dark);
        EXPECT_EQ(CompanionAccentColors::tabLight(c.accent).hex(), c.tab);
        EXPECT_EQ(CompanionAccentColors::glyph(c.accent).hex(), c.glyph);
        // The flag selects the dark variant when true and the light one when false.
        EXPECT_EQ(CompanionAccentColors::button(c.accent, true), CompanionAccentColors::dark(c.accent));
        EXPECT_EQ(CompanionAccentColors::tab(c.accent, false), CompanionAccentColors::tabLight(c.accent));
    }
    setAccentSoftCoral(wasSoft);
    // A designed ink too light for the brand is darkened until it reads.
    EXPECT_GE(CompanionAccent::contrast(CompanionAccent::glyph({ 255, 255, 255 }, { 200, 200, 200 }), { 255, 255, 255 }), 4.5);
}
