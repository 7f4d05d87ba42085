// What part of a typed or pasted text a duration field takes.

#include <gtest/gtest.h>

#include "app/field/FieldTextBound.h"

namespace bexo {
namespace {

TEST(FieldTextBound, TakesWhatFitsAndRefusesTheRest)
{
    struct Case {
        std::size_t current, replaced, inserted;
        FieldTextBound::Fit fit;
    };
    const std::size_t most = FieldTextBound::most;
    const Case cases[] = {
        { 0, 0, 18, { 18, false } },
        { 0, 0, most, { most, false } },
        { 0, 0, 100000, { most, true } },
        { most - 1, 0, 1, { 1, false } },
        { most, 0, 1, { 0, true } },
        // A selection's text makes room for what replaces it.
        { most, 10, 10, { 10, false } },
        { most, 10, 11, { 10, true } },
        { most, most, 100000, { most, true } },
        // A replaced count beyond the text counts the text only.
        { 5, 50, most, { most, false } },
        // Text past the bound stays but takes nothing more.
        { most + 20, 0, 1, { 0, true } },
        { most + 20, 30, 5, { 5, false } },
        { 3, 0, 0, { 0, false } },
    };
    for (const auto& c : cases) {
        const auto fit = FieldTextBound::insertion(c.current, c.replaced, c.inserted);
        EXPECT_EQ(fit.kept, c.fit.kept) << c.current << " " << c.replaced << " " << c.inserted;
        EXPECT_EQ(fit.refused, c.fit.refused) << c.current << " " << c.replaced << " " << c.inserted;
    }
}

} // namespace
} // namespace bexo
