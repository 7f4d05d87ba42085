#pragma once
// What every sync location must do, checked the same way on each: two
// views `a` and `b` of one empty location (as two devices see it).

#include <gtest/gtest.h>

#include "platform/SyncLocation.h"

namespace bexo::testing {

inline void checkSyncLocationContract(SyncLocation& a, SyncLocation& b)
{
    auto listing = a.list();
    ASSERT_FALSE(succeeded(listing));
    EXPECT_EQ(errorOf(listing), SyncLocationError::missingCollection);
    EXPECT_EQ(errorOf(a.write("x.json", "{}", SyncPrecondition::absent())), SyncLocationError::missingCollection);
    ASSERT_TRUE(succeeded(a.createCollection()));
    ASSERT_TRUE(succeeded(a.createCollection())) << "an existing collection is fine";
    listing = a.list();
    ASSERT_TRUE(succeeded(listing));
    EXPECT_TRUE(std::get<0>(listing).empty());

    // Only if absent, then only if still the version seen.
    auto first = a.write("item.json", "one", SyncPrecondition::absent());
    ASSERT_TRUE(succeeded(first));
    const std::string v1 = std::get<0>(first);
    EXPECT_EQ(errorOf(b.write("item.json", "clash", SyncPrecondition::absent())), SyncLocationError::conflict);
    auto second = b.write("item.json", "two", SyncPrecondition::version(v1));
    ASSERT_TRUE(succeeded(second)) << toText(errorOf(second)) << " after " << v1;
    const std::string v2 = std::get<0>(second);
    EXPECT_NE(v1, v2);
    EXPECT_EQ(errorOf(a.write("item.json", "late", SyncPrecondition::version(v1))), SyncLocationError::conflict);
    EXPECT_EQ(errorOf(a.write("gone.json", "x", SyncPrecondition::version(v1))), SyncLocationError::missingItem);

    auto read = a.read("item.json");
    ASSERT_TRUE(succeeded(read));
    EXPECT_EQ(std::get<0>(read).bytes, "two");
    EXPECT_EQ(std::get<0>(read).version, v2);
    listing = a.list();
    ASSERT_TRUE(succeeded(listing));
    EXPECT_EQ(std::get<0>(listing), (std::vector<SyncItemVersion> { { "item.json", v2 } }));

    for (const char* bad : { "../escape.json", "a/b.json", ".hidden", "" }) {
        EXPECT_EQ(errorOf(a.write(bad, "x", SyncPrecondition::absent())), SyncLocationError::invalidName) << bad;
        EXPECT_EQ(errorOf(a.read(bad)), SyncLocationError::invalidName) << bad;
    }

    ASSERT_TRUE(succeeded(a.write("big.json", std::string(SyncLocation::kItemLimit + 1, 'x'), SyncPrecondition::absent())));
    EXPECT_EQ(errorOf(b.read("big.json")), SyncLocationError::tooLarge);

    ASSERT_TRUE(succeeded(b.remove("item.json")));
    EXPECT_EQ(errorOf(a.read("item.json")), SyncLocationError::missingItem);
    EXPECT_TRUE(succeeded(a.remove("item.json"))) << "removing what is gone succeeds";

    ASSERT_TRUE(succeeded(a.removeCollection()));
    EXPECT_EQ(errorOf(b.list()), SyncLocationError::missingCollection);
    // Nothing is removed from a collection that is not there: it may come
    // back with the item in it.
    EXPECT_EQ(errorOf(b.remove("item.json")), SyncLocationError::missingCollection);
}

} // namespace bexo::testing
