/*
 * Exercises four small foundation pieces: UUID text, rounding and saturating casts, Unicode text
 * helpers, and signals with their subscription tokens. Most checks are fixed inputs with known
 * results, chosen at the edges where a simpler implementation would differ. The ASCII test instead
 * compares two routes through the same functions, and the signal test uses scopes to control
 * whether the token or the signal ends first.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/foundation/Rounding.h"
#include "core/foundation/Signal.h"
#include "core/foundation/UnicodeText.h"
#include "core/foundation/Uuid.h"

using namespace bexo;

TEST(Uuid, TextIsUpperCaseAndReadsEitherCase)
{
    auto id = Uuid::fromText("e621e1f8-c36c-495a-93fc-0c247a3e6e5f");
    ASSERT_TRUE(id);
    EXPECT_EQ(id->text(), "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    EXPECT_EQ(Uuid::fromText(id->text()), id);
    // In order: no hyphens, one digit short, a letter that is not hexadecimal, one digit too many,
    // and a plus sign where a hyphen belongs. The last has the right length, so checking length
    // alone would let it through.
    for (const char* bad : { "E621E1F8C36C495A93FC0C247A3E6E5F", "E621E1F8-C36C-495A-93FC-0C247A3E6E5",
             "G621E1F8-C36C-495A-93FC-0C247A3E6E5F", "E621E1F8-C36C-495A-93FC-0C247A3E6E5F0",
             "E621E1F8-C36C-495A+93FC-0C247A3E6E5F" })
        EXPECT_FALSE(Uuid::fromText(bad)) << bad;
    std::set<Uuid> seen;
    for (int i = 0; i < 100; ++i) {
        Uuid r = Uuid::random();
        // Index 14 is the version digit: eight digits, a hyphen, four digits and a hyphen come
        // before it.
        EXPECT_EQ(r.text()[14], '4');
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 100u);
}

TEST(Rounding, HalvesAwayFromZeroAndSaturation)
{
    EXPECT_EQ(roundHalfAwayFromZero(2.5), 3);
    EXPECT_EQ(roundHalfAwayFromZero(-2.5), -3);
    // Rounding halves to even would give 0 here and 2 for 2.5, so these cases tell the two rules
    // apart.
    EXPECT_EQ(roundHalfAwayFromZero(0.5), 1);
    // 7.5 / 5 is 1.5, which rounds away from zero to 2 steps, or 10.
    EXPECT_EQ(roundToStep(7.5, 5), 10);
    // Converting a double that does not fit the integer type is undefined in C++, so the cast must
    // compare with the limits before it converts. NaN compares false with both limits and needs
    // its own answer, 0.
    EXPECT_EQ(saturatingCast<int>(1e20), std::numeric_limits<int>::max());
    EXPECT_EQ(saturatingCast<int>(-1e20), std::numeric_limits<int>::min());
    EXPECT_EQ(saturatingCast<int>(std::nan("")), 0);
    // An integer source is clamped too: 2^40 does not fit in 32 bits, and plain truncation would
    // give 0.
    EXPECT_EQ(saturatingCast<std::int32_t>(std::int64_t { 1 } << 40), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(roundedInteger<int>(2.5), 3);
}

TEST(UnicodeText, GraphemesWhitespaceAndFolding)
{
    // Characters are grapheme clusters. Three emoji joined by zero-width joiners count as one, and
    // a flag made of two regional indicators counts as one beside "t" and "é".
    EXPECT_EQ(text::characterCount("👩‍👩‍👧"), 1u);
    EXPECT_EQ(text::characterCount("🇪🇸té"), 3u);
    EXPECT_EQ(text::prefixCharacters("👩‍👩‍👧ab", 2), "👩‍👩‍👧a");
    EXPECT_EQ(text::prefixCharacters("ab", 5), "ab");
    EXPECT_EQ(text::trimmed("\u00A0\t tea \n\u3000"), "tea");
    EXPECT_TRUE(text::isBlank(" \u2003\n"));
    EXPECT_EQ(text::folded("Café ÑANDÚ"), "cafe nandu");
    EXPECT_EQ(text::lowercased("MINUTOS"), "minutos");
    EXPECT_TRUE(text::isPunctuation(U'¡'));
    EXPECT_EQ(text::utf8(text::codePoints("añ😀")), "añ😀");
    // A byte that cannot start a UTF-8 sequence decodes to the replacement character instead of
    // being dropped.
    EXPECT_EQ(text::codePoints("\xFF")[0], U'\uFFFD');
}

// Plain ASCII skips ICU; every ASCII character must come out as the full
// path gives it (a trailing "é" sends the same text through ICU).
TEST(UnicodeText, AsciiFoldsAndLowercasesAsTheFullPathDoes)
{
    std::string ascii;
    // The loop starts at 1, so NUL is left out, and it ends at 0x7F, the last ASCII character.
    for (int c = 1; c < 0x80; ++c) ascii.push_back(static_cast<char>(c));
    const std::string throughIcu = text::folded(ascii + "\u00E9");
    // Folding turns the added "é" into a plain "e", so one byte is removed before comparing.
    // Lowercasing keeps the accent, which takes two bytes, so two are removed there.
    EXPECT_EQ(text::folded(ascii), throughIcu.substr(0, throughIcu.size() - 1));
    const std::string lowerThroughIcu = text::lowercased(ascii + "\u00E9");
    EXPECT_EQ(text::lowercased(ascii), lowerThroughIcu.substr(0, lowerThroughIcu.size() - 2));
    EXPECT_EQ(text::folded("Tea 25 MIN"), "tea 25 min");
}

TEST(Signal, SubscriptionsEndWithTheirTokens)
{
    Published<int> value(1);
    std::vector<int> seen;
    {
        Subscription s = value.changed.connect([&](const int& v) { seen.push_back(v); });
        value.set(2);
        value.set(2); // equal: not published
        value = 3;
    }
    // The token went out of scope with the block, so 4 is set but not recorded.
    value.set(4);
    EXPECT_EQ(seen, (std::vector<int> { 2, 3 }));

    // A token that outlives its signal disconnects harmlessly.
    Subscription late;
    {
        Signal<> signal;
        late = signal.connect([] {});
        EXPECT_EQ(signal.connectionCount(), 1u);
    }
    late.reset();

    // A slot that disconnects another during emit stops it from running.
    Signal<> signal;
    Subscription second;
    int secondRuns = 0;
    // This slot is connected first and so runs first; in the other order the second slot would
    // already have run.
    Subscription first = signal.connect([&] { second.reset(); });
    second = signal.connect([&] { ++secondRuns; });
    signal.emit();
    EXPECT_EQ(secondRuns, 0);
}
