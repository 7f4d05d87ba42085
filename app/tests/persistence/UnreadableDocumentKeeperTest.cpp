/*
 * Checks that a document which could not be read is copied to a second key before a new value
 * replaces it. `noteUnreadable` marks the damage and `beforeWrite`, called ahead of a write, makes
 * the copy; without the mark it copies nothing. A copy that already exists is left alone, even by
 * a new keeper.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/model/UnreadableDocumentKeeper.h"
#include "core/foundation/Log.h"
#include "platform/memory/InMemoryPreferences.h"

using namespace bexo;

namespace {

// The sink captures `this`, so the destructor must put the earlier sink back before `lines` goes
// away.
struct LogCapture {
    LogCapture()
    {
        old = Log::setSink([this](LogLevel, std::string_view category, std::string_view message) {
            lines.push_back(std::string(category) + ": " + std::string(message));
        });
    }
    ~LogCapture() { Log::setSink(old); }
    Log::Sink old;
    std::vector<std::string> lines;
};

} // namespace

TEST(UnreadableDocumentKeeperTest, KeepsTheFirstDamagedValueAsideOnceAndLogsOnce)
{
    LogCapture log;
    InMemoryPreferences prefs;
    prefs.setData("doc", bytesOf("damaged one"));

    UnreadableDocumentKeeper keeper("doc", "doc.unreadable", "timers");
    keeper.beforeWrite(prefs); // nothing noted: nothing kept
    EXPECT_FALSE(prefs.hasStoredValue("doc.unreadable"));

    keeper.noteUnreadable(prefs);
    EXPECT_TRUE(keeper.holding());
    keeper.beforeWrite(prefs);
    prefs.setData("doc", bytesOf("good"));
    // The key now holds "good"; copying again here would lose the damaged bytes.
    keeper.beforeWrite(prefs);
    prefs.setData("doc", bytesOf("good again"));
    EXPECT_EQ(prefs.data("doc.unreadable"), bytesOf("damaged one"));
    EXPECT_EQ(log.lines.size(), 1u);

    // A later launch that finds another damaged document keeps the first copy.
    prefs.setData("doc", bytesOf("damaged two"));
    UnreadableDocumentKeeper later("doc", "doc.unreadable", "timers");
    later.noteUnreadable(prefs);
    later.beforeWrite(prefs);
    EXPECT_EQ(prefs.data("doc.unreadable"), bytesOf("damaged one"));
    // The second keeper adds its own line although it keeps no new copy.
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(UnreadableDocumentKeeperTest, AValueOfTheWrongKindIsKeptAsItIs)
{
    InMemoryPreferences prefs;
    // Stored as text, so the copy must be readable as text too and not turned into data.
    prefs.setText("doc", "a text, not data");
    UnreadableDocumentKeeper keeper("doc", "doc.unreadable", "timers");
    keeper.noteUnreadable(prefs);
    keeper.beforeWrite(prefs);
    EXPECT_EQ(prefs.text("doc.unreadable"), "a text, not data");
}
