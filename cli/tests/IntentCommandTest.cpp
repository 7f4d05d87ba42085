/*
 * Checks the argument reader by itself, without a transport or any output. Three functions are
 * covered: parseDuration for a single length, isClientInvocation for deciding who handles the
 * launch, and parseCommand for the whole line. The argument lists differ: isClientInvocation gets
 * the program path first, parseCommand does not. Most tests are tables, so a new rule usually
 * needs just another row.
 */
#include <gtest/gtest.h>

#include "cli/IntentCommand.h"

using namespace bexo::cli;
using Kind = IntentRequest::Kind;
using Action = ParsedCommand::Action;

TEST(IntentCommand, DurationsReadMinutesUnitsAndClockTexts)
{
    // A bare number is minutes, so "007" is 7 × 60 = 420. In "m:ss" the minutes may pass 59, as in
    // "90:00", but in "h:mm:ss" they may not. Seconds after a colon need two digits below 60, so
    // "4:3" and "4:60" are refused. "0" and "0.4s" are readable here; the range of a timer is
    // checked later, by parseCommand.
    const struct {
        const char* text;
        std::optional<double> seconds;
    } cases[] = {
        { "25", 1500 },
        { "1.5", 90 },
        { "0", 0 },
        { "90s", 90 },
        { "0.4s", 0.4 },
        { "5m", 300 },
        { "2h", 7200 },
        { "1.25h", 4500 },
        { "4:30", 270 },
        { "90:00", 5400 },
        { "0:01", 1 },
        { "1:15:00", 4500 },
        { "12:00:00", 43200 },
        { "007", 420 },
        // refused
        { "", std::nullopt },
        { "-5", std::nullopt },
        { "+5", std::nullopt },
        { "1,5", std::nullopt }, // no locale: the point is the only separator
        { "1.", std::nullopt },
        { ".5", std::nullopt },
        { "1e3", std::nullopt },
        { "nan", std::nullopt },
        { "inf", std::nullopt },
        { "5 m", std::nullopt },
        { "5M", std::nullopt },
        { "5ms", std::nullopt },
        { "s", std::nullopt },
        { "4:3", std::nullopt },
        { "4:60", std::nullopt },
        { "1:60:00", std::nullopt },
        { ":30", std::nullopt },
        { "1:2:3:4", std::nullopt },
        { "1.5:00", std::nullopt },
        { "4:30s", std::nullopt },
        { "٣", std::nullopt }, // other digits are not read
    };
    // Comparing optionals keeps 0 seconds apart from unreadable, since an empty optional never
    // equals one holding 0.
    for (const auto& c : cases) EXPECT_EQ(parseDuration(c.text), c.seconds) << c.text;
}

TEST(IntentCommand, TheClientTakesOnlyItsCommandsAndOptions)
{
    EXPECT_TRUE(isClientInvocation({ "bexo", "start" }));
    EXPECT_TRUE(isClientInvocation({ "bexo", "pause", "now" }));
    EXPECT_TRUE(isClientInvocation({ "bexo", "add" }));
    EXPECT_TRUE(isClientInvocation({ "bexo", "--help" }));
    EXPECT_TRUE(isClientInvocation({ "bexo", "--json", "pause" }));
    // Mistyped commands and options are the client's too, to refuse.
    EXPECT_TRUE(isClientInvocation({ "bexo", "Start" }));
    EXPECT_TRUE(isClientInvocation({ "bexo", "strat", "5" }));
    EXPECT_TRUE(isClientInvocation({ "bexo", "--version" }));
    EXPECT_TRUE(isClientInvocation({ "bexo", "-h" }));
    EXPECT_TRUE(isClientInvocation({ "bexo", "-V" }));
    // The short options match only as a whole; letters bundled behind one dash are left to the
    // app.
    EXPECT_FALSE(isClientInvocation({ "bexo", "-hv" }));
    EXPECT_TRUE(isClientInvocation({ "bexo", "--verbose" }));
    // An empty argument does not begin with a dash, so it counts as a word.
    EXPECT_TRUE(isClientInvocation({ "bexo", "" }));
    // Qt's launch flags have one dash.
    EXPECT_FALSE(isClientInvocation({ "bexo" }));
    // Only the first argument after the path decides, so "xcb" does not make this a command.
    EXPECT_FALSE(isClientInvocation({ "bexo", "-platform", "xcb" }));
    EXPECT_FALSE(isClientInvocation({ "bexo", "-session", "10abc" }));
}

TEST(IntentCommand, ReadsEachCommandWithItsArguments)
{
    // Once the command word is read, what follows belongs to it: "--json" after the name words
    // becomes part of the name and leaves json false. Names are not trimmed, and an empty NAME
    // gives an empty string, which differs from no name at all. Repeating "--json" up front is
    // allowed.
    const struct {
        std::vector<std::string> arguments;
        IntentRequest request;
        bool json;
    } cases[] = {
        { { "start" }, { Kind::start, std::nullopt, std::nullopt }, false },
        { { "start", "90s" }, { Kind::start, 90, std::nullopt }, false },
        { { "--json", "start", "2" }, { Kind::start, 120, std::nullopt }, true },
        { { "pause" }, { Kind::pause, std::nullopt, std::nullopt }, false },
        { { "--json", "stop" }, { Kind::stop, std::nullopt, std::nullopt }, true },
        { { "add", "1:30" }, { Kind::add, 90, std::nullopt }, false },
        { { "add", "10", "  Tea " }, { Kind::add, 600, "  Tea " }, false },
        { { "add", "10", "green", "tea", "--json" }, { Kind::add, 600, "green tea --json" }, false },
        { { "--json", "--json", "add", "3", "" }, { Kind::add, 180, "" }, true },
        // The hot keys' actions.
        { { "open" }, { Kind::shortcut, std::nullopt, std::nullopt, "open" }, false },
        { { "--json", "keep-awake" }, { Kind::shortcut, std::nullopt, std::nullopt, "keep-awake" }, true },
        { { "stop-alarm" }, { Kind::shortcut, std::nullopt, std::nullopt, "stop-alarm" }, false },
    };
    for (const auto& c : cases) {
        const ParsedCommand parsed = parseCommand(c.arguments);
        EXPECT_EQ(parsed.action, Action::send) << parsed.error;
        // The defaulted comparison covers each field, so a name or shortcut left over on the wrong
        // kind of request fails too.
        EXPECT_EQ(parsed.request, c.request);
        EXPECT_EQ(parsed.json, c.json);
    }
}

TEST(IntentCommand, RefusesWhatItCannotRead)
{
    // One character over the limit, and made of digits, so that only its length can be the reason
    // for the refusal.
    const std::string tooLong(kLongestDuration + 1, '1');
    // 63 zeros and a "5" make exactly 64 characters whose value is just 5 minutes, so the length
    // limit is tested apart from the timer's range.
    const std::string longest = std::string(kLongestDuration - 1, '0') + "5";
    // The expected errors are bare: the "bexo: " prefix and the usage text are not part of
    // ParsedCommand::error. "pomodoro" is a known word, so its error concerns the extra argument,
    // but "Open" is unknown because case counts.
    const struct {
        std::vector<std::string> arguments;
        const char* error;
    } cases[] = {
        { {}, "missing command" },
        { { "--json" }, "missing command" },
        { { "--verbose", "start" }, "unknown option --verbose" },
        { { "snooze" }, "unknown command \"snooze\"" },
        { { "stop", "now" }, "stop takes no arguments" },
        { { "start", "5", "6" }, "start takes at most one DURATION" },
        { { "start", "five" }, "not a DURATION: \"five\"" },
        { { "start", tooLong }, "DURATION is longer than 64 characters" },
        { { "pause", "5" }, "pause takes no arguments" },
        { { "add" }, "add needs a DURATION" },
        { { "add", "Tea", "5" }, "not a DURATION: \"Tea\"" },
        { { "pomodoro", "25" }, "pomodoro takes no arguments" },
        { { "Open" }, "unknown command \"Open\"" },
    };
    for (const auto& c : cases) {
        const ParsedCommand parsed = parseCommand(c.arguments);
        EXPECT_EQ(parsed.action, Action::usageError);
        EXPECT_EQ(parsed.error, c.error);
    }
    // 64 characters are still read.
    EXPECT_EQ(parseCommand({ "start", longest }).action, Action::send);
    // 5 minutes × 60: the leading zeros do not change the value.
    EXPECT_EQ(parseCommand({ "start", longest }).request.seconds, 300);
    // Read, but more than a timer takes: refused before the app is asked.
    EXPECT_EQ(parseCommand({ "start", std::string(kLongestDuration, '1') }).action, Action::outOfRange);
    // Help wins over everything after it.
    EXPECT_EQ(parseCommand({ "--help", "stop" }).action, Action::help);
    // Help is also found behind "--json", where a missing command would otherwise be a usage
    // error.
    EXPECT_EQ(parseCommand({ "--json", "--help" }).action, Action::help);
    EXPECT_EQ(parseCommand({ "--version" }).action, Action::version);
    // "stop" alone would be sent; after "--version" it is not acted on.
    EXPECT_EQ(parseCommand({ "--version", "stop" }).action, Action::version);
}
