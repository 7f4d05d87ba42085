#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "platform/AtomicFile.h"
#include "platform/linux/JsonFilePreferences.h"
#include "platform/memory/InMemoryPreferences.h"

using namespace bexo;
namespace fs = std::filesystem;

namespace {

class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "bexo-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

} // namespace

TEST(Preferences, TypedReadsFallBackToRegisteredDefaults)
{
    InMemoryPreferences prefs;
    prefs.registerDefaults({ { "vesk.a", 25 }, { "vesk.flag", true }, { "vesk.name", "tea" } });
    EXPECT_EQ(prefs.integer("vesk.a"), 25);
    EXPECT_TRUE(prefs.boolean("vesk.flag"));
    EXPECT_EQ(prefs.text("vesk.name"), "tea");
    EXPECT_FALSE(prefs.hasStoredValue("vesk.a"));
    EXPECT_EQ(prefs.integer("vesk.missing", 7), 7);

    prefs.setInteger("vesk.a", 1);
    prefs.setNumber("vesk.d", 2.9);
    prefs.setText("vesk.n", "12");
    EXPECT_EQ(prefs.integer("vesk.a"), 1);
    EXPECT_EQ(prefs.integer("vesk.d"), 2);
    EXPECT_EQ(prefs.integer("vesk.n"), 12);
    EXPECT_TRUE(prefs.boolean("vesk.d"));
    EXPECT_FALSE(prefs.text("vesk.a"));
    prefs.remove("vesk.a");
    EXPECT_EQ(prefs.integer("vesk.a"), 25);

    std::vector<std::string> told;
    Subscription s = prefs.changed.connect([&](const std::string& key) { told.push_back(key); });
    prefs.setBool("vesk.flag", false);
    EXPECT_EQ(told, std::vector<std::string> { "vesk.flag" });
}

TEST(JsonFilePreferences, SurvivesReloadWithEveryType)
{
    TempFolder folder;
    fs::path file = folder.path() / "nested" / "preferences.json";
    {
        JsonFilePreferences prefs(file);
        prefs.setBool("b", true);
        prefs.setInteger("i", -4);
        prefs.setNumber("d", 0.25);
        prefs.setText("t", "té");
        prefs.setData("data", bytesOf("{\"x\":1}"));
        prefs.set("list", PreferenceValue::array({ 1, "two" }));
        prefs.set("dict", PreferenceValue { { "id", "lime" } });
        prefs.remove("i");
    }
    struct stat info { };
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    JsonFilePreferences again(file);
    EXPECT_TRUE(again.boolean("b"));
    EXPECT_FALSE(again.hasStoredValue("i"));
    EXPECT_EQ(again.number("d"), 0.25);
    EXPECT_EQ(again.text("t"), "té");
    ASSERT_TRUE(again.data("data"));
    EXPECT_EQ(textOf(*again.data("data")), "{\"x\":1}");
    EXPECT_EQ(*again.list("list"), PreferenceValue::array({ 1, "two" }));
    EXPECT_EQ((*again.dictionary("dict"))["id"], "lime");
    EXPECT_FALSE(again.damagedCopy());
}

TEST(JsonFilePreferences, DamagedFileIsKeptAsideAndDefaultsServed)
{
    TempFolder folder;
    fs::path file = folder.path() / "preferences.json";
    ASSERT_TRUE(writeFileAtomically(file, "{\"version\":1,\"values\":{\"vesk.a\":").ok);

    JsonFilePreferences prefs(file);
    prefs.registerDefaults({ { "vesk.a", 25 } });
    EXPECT_EQ(prefs.integer("vesk.a"), 25);
    ASSERT_TRUE(prefs.damagedCopy());
    EXPECT_EQ(readWholeFile(*prefs.damagedCopy()), "{\"version\":1,\"values\":{\"vesk.a\":");

    prefs.setInteger("vesk.a", 30);
    EXPECT_EQ(readWholeFile(*prefs.damagedCopy()), "{\"version\":1,\"values\":{\"vesk.a\":");
    EXPECT_EQ(JsonFilePreferences(file).integer("vesk.a"), 30);

    // A second damaged file never replaces the first copy.
    ASSERT_TRUE(writeFileAtomically(file, "garbage").ok);
    JsonFilePreferences third(file);
    ASSERT_TRUE(third.damagedCopy());
    EXPECT_NE(*third.damagedCopy(), *prefs.damagedCopy());
    EXPECT_EQ(readWholeFile(*third.damagedCopy()), "garbage");
}

TEST(AtomicFile, ReplacesWholeFilesAndLeavesNoTemporaries)
{
    TempFolder folder;
    fs::path file = folder.path() / "a.json";
    ASSERT_TRUE(writeFileAtomically(file, "one").ok);
    ASSERT_TRUE(writeFileAtomically(file, "two").ok);
    EXPECT_EQ(readWholeFile(file), "two");
    int entries = 0;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        (void)entry;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
    EXPECT_FALSE(writeFileAtomically(folder.path() / "missing" / "b.json", "x").ok);
    EXPECT_FALSE(readWholeFile(folder.path() / "none"));
}
