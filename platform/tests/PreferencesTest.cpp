/*
 * Exercises typed reads, registered defaults and change notices on the in-memory preferences.
 */
#include <gtest/gtest.h>

#include "platform/memory/InMemoryPreferences.h"

using namespace bexo;

TEST(Preferences, TypedReadsFallBackToRegisteredDefaults)
{
    InMemoryPreferences prefs;
    prefs.registerDefaults({ { "vesk.a", 25 }, { "vesk.flag", true }, { "vesk.name", "tea" } });
    EXPECT_EQ(prefs.integer("vesk.a"), 25);
    EXPECT_TRUE(prefs.boolean("vesk.flag"));
    EXPECT_EQ(prefs.text("vesk.name"), "tea");
    // A registered default can be read but does not count as stored.
    EXPECT_FALSE(prefs.hasStoredValue("vesk.a"));
    EXPECT_EQ(prefs.integer("vesk.missing", 7), 7);

    prefs.setInteger("vesk.a", 1);
    prefs.setNumber("vesk.d", 2.9);
    prefs.setText("vesk.n", "12");
    EXPECT_EQ(prefs.integer("vesk.a"), 1);
    // Reads convert where they can: 2.9 is cut to 2 and "12" is parsed, but a stored integer is
    // not offered as text.
    EXPECT_EQ(prefs.integer("vesk.d"), 2);
    EXPECT_EQ(prefs.integer("vesk.n"), 12);
    EXPECT_TRUE(prefs.boolean("vesk.d"));
    EXPECT_FALSE(prefs.text("vesk.a"));
    prefs.remove("vesk.a");
    // Removing the stored 1 uncovers the default 25 again.
    EXPECT_EQ(prefs.integer("vesk.a"), 25);

    std::vector<std::string> told;
    Subscription s = prefs.changed.connect([&](const std::string& key) { told.push_back(key); });
    prefs.setBool("vesk.flag", false);
    EXPECT_EQ(told, std::vector<std::string> { "vesk.flag" });
}
