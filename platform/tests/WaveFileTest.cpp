/*
 * Builds small wave files in memory to check how their length is read and which are refused, then
 * checks that the shipped sounds can be found by name and last a sensible time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/WaveFile.h"
#include "platform/linux/QtSoundLibrary.h"

using namespace bexo;

namespace {

// Appends the lowest byte first, as RIFF files store numbers: 8000 is 0x1F40 and becomes 40 1F 00
// 00.
void put32(std::string& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xff);
}
void put16(std::string& out, std::uint16_t v)
{
    out += char(v & 0xff);
    out += char(v >> 8);
}

// A mono 16-bit header at `rate` claiming `claimed` data bytes, holding `held`.
std::string wave(std::uint32_t rate, std::uint32_t claimed, std::uint32_t held, std::uint16_t format = 1)
{
    std::string out = "RIFF";
    put32(out, 36 + held);
    out += "WAVE";
    out += "LIST";
    // The size says 3 while 4 bytes follow. A reader that steps over 3 would land on the padding
    // and miss `fmt `.
    put32(out, 3); // an odd chunk, padded
    out += "abc";
    out += '\0';
    out += "fmt ";
    put32(out, 16);
    put16(out, format);
    put16(out, 1);
    put32(out, rate);
    // Bytes per second: one channel of two bytes a sample.
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, claimed);
    out += std::string(held, '\0');
    return out;
}

} // namespace

TEST(WaveFileTest, ReadsTheLengthOfWhatTheFileHolds)
{
    const auto full = readWaveFormat(wave(8000, 16000, 16000));
    ASSERT_TRUE(full);
    // 16000 bytes at 2 bytes a sample are 8000 samples, one second at 8000 a second.
    EXPECT_DOUBLE_EQ(full->duration(), 1.0);
    // A header that claims more than is there counts what is there.
    const auto cut = readWaveFormat(wave(8000, 0xFFFFFFF0u, 4000));
    ASSERT_TRUE(cut);
    // 4000 bytes held, at 16000 a second, last 0.25 s, whatever the header claims.
    EXPECT_DOUBLE_EQ(cut->duration(), 0.25);

    EXPECT_FALSE(readWaveFormat(wave(8000, 100, 100, 3))); // not PCM
    // Thirty bytes end inside the size field of `fmt `, after 12 bytes of header, 12 of `LIST` and
    // the 4 of the name.
    EXPECT_FALSE(readWaveFormat(wave(8000, 100, 100).substr(0, 30)));
    EXPECT_FALSE(readWaveFormat("RIFF....WAVX"));
    EXPECT_FALSE(readWaveFormat(""));
}

TEST(WaveFileTest, TheShippedSoundsAreShortWaveFilesUnderTheirLogicalNames)
{
    QtSoundLibrary library(BEXO_TEST_RESOURCE_DIR);
    for (const char* name : { "Pulse", "Tug", "Ring" }) {
        const auto path = library.bundledPath(name);
        ASSERT_TRUE(path) << name;
        const auto format = readWaveFile(*path);
        ASSERT_TRUE(format) << name;
        EXPECT_GT(format->duration(), 0.4) << name;
        EXPECT_LT(format->duration(), 2.0) << name;
    }
    EXPECT_FALSE(library.bundledPath("Bell"));
    // A name holding a path is refused, not followed.
    EXPECT_FALSE(library.bundledPath("../Sounds/Pulse"));
    EXPECT_FALSE(library.bundledPath(""));
    // A bundled sound is not handed out as a system one.
    EXPECT_EQ(library.system("Pulse"), nullptr);
}
