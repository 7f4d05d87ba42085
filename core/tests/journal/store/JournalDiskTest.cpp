// The bytes of the journal file for every kind of record.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/foundation/Calendar.h"
#include "core/journal/store/JournalDisk.h"
#include "core/tests/journal/JournalFixtures.h"

namespace bexo {
namespace {

using journaltest::idNumber;

// Holds the journal writer to exact bytes in two ways: a small journal is compared with text
// written out by hand, larger and stranger ones with a reference encoder that builds the whole
// JSON value first. encodeFile() and streamFile() must agree with each other and with that
// reference. Dates hang on a fixed noon in UTC, so the expected milliseconds depend on neither the
// machine's clock nor its time zone. Refusals are checked too: a sink that says no and a value
// that is not finite each end the writing with an outcome of their own.
Instant noon()
{
    return Calendar("UTC").date(2025, 3, 5, 12);
}

} // namespace

TEST(JournalDisk, FileBytesOfEveryKindOfRecord)
{
    JournalDisk disk;
    JournalEntry entry;
    entry.id = idNumber(1);
    entry.kind = JournalKind::pomodoro;
    // The slash, the quotes and the backslash must come out escaped, while the accented letter
    // keeps its two raw UTF-8 bytes.
    entry.name = "a/b \"q\" \\ \xC3\xA9";
    entry.plannedSeconds = 1500;
    entry.durationSeconds = 1500;
    entry.endReason = JournalEndReason::finished;
    entry.startedAt = noon() - 1500;
    entry.endedAt = noon();
    entry.device = JournalDevice::computer;
    entry.dayKey = "2025-03-05";
    disk.snapshot.entries.push_back(entry);
    // The empty optional at the end leaves no key in the expected text, not even a null. A false
    // flag is different: the pending below still writes "paused":false.
    disk.snapshot.water.push_back({ "2025-03-05", "A1", 3, 8, noon(), std::nullopt });
    disk.snapshot.achievements.push_back({ JournalAchievementID::firstPomodoro, noon(), JournalDevice::computer });
    disk.snapshot.thoughts.push_back(JournalThought(idNumber(2), "x", noon(), "2025-03-05", std::nullopt, std::nullopt,
        std::nullopt, noon() + 1500, JournalDevice::computer));
    // Half a millisecond past noon must survive as 1741176000000.5, so dates are not rounded to
    // whole milliseconds; whole ones are written without a decimal point.
    disk.pendings.push_back(JournalPending(idNumber(3), idNumber(4), JournalKind::timer, std::nullopt, 300, noon() + 0.0005,
        noon() + 300, false, JournalDevice::companion));
    disk.presented = { "firstPomodoro" };

    // Sorted keys at every level, dates in milliseconds since 1970.
    const std::string expected = R"({"pendings":[{"device":"iphone","endsAt":1741176300000,)"
                                 R"("id":"00000000-0000-4000-0000-000000000003","kind":"timer","paused":false,)"
                                 R"("plannedSeconds":300,"startedAt":1741176000000.5,)"
                                 R"("timerID":"00000000-0000-4000-0000-000000000004"}],)"
                                 R"("presented":["firstPomodoro"],"snapshot":{"achievements":[{"device":"mac",)"
                                 R"("earnedAt":1741176000000,"id":"firstPomodoro"}],"entries":[{"dayKey":"2025-03-05",)"
                                 R"("device":"mac","durationSeconds":1500,"endReason":"finished",)"
                                 R"("endedAt":1741176000000,"id":"00000000-0000-4000-0000-000000000001",)"
                                 R"("kind":"pomodoro","name":"a\/b \"q\" \\ )"
                                 "\xC3\xA9"
                                 R"(","plannedSeconds":1500,"startedAt":1741174500000}],)"
                                 R"("thoughts":[{"createdAt":1741176000000,"dayKey":"2025-03-05","device":"mac",)"
                                 R"("id":"00000000-0000-4000-0000-000000000002","text":"x",)"
                                 R"("updatedAt":1741177500000}],"water":[{"dayKey":"2025-03-05","deviceID":"A1",)"
                                 R"("glasses":3,"goal":8,"updatedAt":1741176000000}]}})";
    EXPECT_EQ(disk.encodeFile(), expected);
    // Equality after decoding shows that the absent keys come back as empty optionals and that the
    // half millisecond is not lost.
    EXPECT_EQ(JournalDisk::decodeFile(expected), disk);
    // Empty lists are still written, so even a new journal has all its keys.
    EXPECT_EQ(JournalDisk {}.encodeFile(),
        R"({"pendings":[],"presented":[],"snapshot":{"achievements":[],"entries":[],"thoughts":[],"water":[]}})");
}

// The whole-document encoder the file was first written with: the streamed
// writer must give its bytes exactly.
std::string wholeDocumentBytes(const JournalDisk& disk)
{
    // The arguments ask for compact output with non-ASCII text left raw, and for damaged UTF-8 to
    // become the replacement character where the default handler would throw.
    const std::string dumped
        = nlohmann::json(disk.toJson()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string out;
    // The library leaves slashes bare. A slash can occur only inside a JSON string, so escaping
    // each one in the finished text cannot touch the structure.
    for (char c : dumped) out += c == '/' ? std::string("\\/") : std::string(1, c);
    return out;
}

TEST(JournalDisk, StreamedPiecesAreTheWholeDocumentsBytes)
{
    JournalDisk disk;
    for (int i = 0; i < 4000; ++i) {
        JournalEntry entry;
        // The cast wraps at 256, so entries 0 and 256 share an identity. The writer has to put out
        // both, since it writes the lists as they stand and joins nothing.
        entry.id = idNumber(static_cast<std::uint8_t>(i));
        entry.kind = i % 2 ? JournalKind::pomodoro : JournalKind::timer;
        if (i % 3 == 0) entry.name = "tea/" + std::to_string(i) + " \xC3\xA9 \"x\"";
        entry.plannedSeconds = 60.0 * (i % 90);
        // Quarter steps mix whole and fractional numbers: entry 1 lasts 0.25 and entry 4 lasts 1,
        // and each must be formatted as the reference does it.
        entry.durationSeconds = 0.25 * i;
        entry.startedAt = noon() + i * 1000.5;
        entry.endedAt = entry.startedAt + 60;
        entry.dayKey = "2025-03-05";
        disk.snapshot.entries.push_back(entry);
    }
    disk.snapshot.water.push_back({ "2025-03-05", "A/1", 3, 8, noon(), 750 });
    disk.snapshot.thoughts.push_back(JournalThought(idNumber(2), "call/back", noon(), "2025-03-05", std::nullopt,
        std::nullopt, std::nullopt, noon() + 1500, JournalDevice::computer));
    disk.presented = { "firstPomodoro", "a/b" };

    std::string streamed;
    std::size_t pieces = 0, largest = 0;
    ASSERT_EQ(disk.streamFile([&](std::string_view piece) {
        streamed.append(piece);
        ++pieces;
        largest = std::max(largest, piece.size());
        return true;
    }),
        JournalDisk::StreamOutcome::written);
    EXPECT_EQ(streamed, wholeDocumentBytes(disk));
    EXPECT_EQ(disk.encodeFile(), streamed);
    // Each entry takes well over 100 bytes, so 4000 of them far exceed three pieces of 64 KiB.
    EXPECT_GT(pieces, 3u) << "a large journal goes out in pieces";
    // 64 KiB is 65536 bytes, which leaves a piece about 4400 bytes to run over.
    EXPECT_LT(largest, std::size_t(70000)) << "no piece holds much more than 64 KiB";

    // A sink that refuses stops the writing; a number that is not finite
    // stops it before anything of that record is handed on.
    int calls = 0;
    EXPECT_EQ(disk.streamFile([&](std::string_view) { return ++calls < 2; }), JournalDisk::StreamOutcome::sinkFailed);
    // The first piece is accepted and the second refused. A count of exactly 2 proves the sink is
    // not called again after its refusal.
    EXPECT_EQ(calls, 2);
    // Only the last entry is spoiled, so pieces with earlier entries may already be with the sink
    // when notFinite is returned. What a sink has received counts as a file only once the outcome
    // is written.
    disk.snapshot.entries.back().durationSeconds = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(disk.streamFile([](std::string_view) { return true; }), JournalDisk::StreamOutcome::notFinite);
    // The in-memory form gives no value at all here, never a partial text.
    EXPECT_FALSE(disk.encodeFile());
}

TEST(JournalDisk, EveryMemberPresentOrAbsentAndOddTextsGiveTheWholeDocumentsBytes)
{
    // Texts the writer's plain path must not take: escapes, control
    // characters, DEL, accents, damaged UTF-8 (replaced) and slashes.
    const std::string texts[] = { "", "plain", "a/b", "q\"uote\\", "tab\tnew\nline\x01", "del\x7F",
        "caf\xC3\xA9 \xE2\x9C\x93", "bad\xC3(\xFF", "//" };
    JournalDisk disk;
    int n = 0;
    for (const std::string& text : texts) {
        for (const bool present : { false, true }) {
            const std::uint8_t id = static_cast<std::uint8_t>(++n);
            JournalEntry entry;
            entry.id = idNumber(id);
            entry.kind = JournalKind::timer;
            // Number formatting is tried at its edges: a fraction with no exact binary form, a
            // negative, a huge exponent, and 2^53 + 1, which as a double is already
            // 9007199254740992.
            entry.plannedSeconds = present ? 0.1 : -5;
            entry.durationSeconds = present ? 1e300 : 9007199254740993.0;
            entry.endReason = JournalEndReason::stoppedEarly;
            entry.startedAt = noon() - 0.12345;
            entry.endedAt = noon();
            entry.device = JournalDevice::companion;
            entry.dayKey = text;
            if (present) {
                // With the empty text, this makes a member that is present but empty, which the
                // writer must treat just as the reference does.
                entry.name = text;
                entry.reflection = text;
                entry.reflectionUpdatedAt = noon() + 1.0 / 3;
            }
            disk.snapshot.entries.push_back(entry);
            disk.snapshot.thoughts.push_back(JournalThought(idNumber(id), text, noon(), text,
                present ? std::optional<std::string>(text) : std::nullopt,
                present ? std::optional<Instant>(noon() + 5) : std::nullopt,
                present ? std::optional<Instant>(noon() + 6) : std::nullopt, noon() + 7, JournalDevice::computer));
            // The largest 64-bit integer has no exact double, so the goal must be written as an
            // integer all the way through.
            disk.snapshot.water.push_back({ text, text, -1, std::numeric_limits<std::int64_t>::max(), noon(),
                present ? std::optional<std::int64_t>(-250) : std::nullopt });
            disk.pendings.push_back(JournalPending(idNumber(id), idNumber(id), JournalKind::pomodoro,
                present ? std::optional<std::string>(text) : std::nullopt, 1500.5, noon(), noon() + 1500, present,
                JournalDevice::computer));
            disk.presented.push_back(text);
        }
    }
    disk.snapshot.achievements.push_back({ JournalAchievementID::firstPomodoro, noon() + 0.0001, JournalDevice::companion });
    // Only the bytes are compared, with no reading back: the damaged text is replaced on writing
    // and could not return equal.
    EXPECT_EQ(disk.encodeFile(), wholeDocumentBytes(disk));

    // A date that is not finite refuses the file as a number does.
    disk.snapshot.thoughts.front().doneAt = Instant::fromSecondsSince1970(std::numeric_limits<double>::infinity());
    EXPECT_EQ(disk.streamFile([](std::string_view) { return true; }), JournalDisk::StreamOutcome::notFinite);
}

} // namespace bexo
