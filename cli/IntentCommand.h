#pragma once
// The `bexo` command line: which invocations are the client's, and the
// reading of its arguments. Lengths are read without the locale.
//
//   bexo [--json] start [DURATION]
//   bexo [--json] pause
//   bexo [--json] add DURATION [NAME...]
//   bexo [--json] stop
//   bexo --help
//   bexo --version

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bexo::cli {

// The longest DURATION argument read; longer ones are usage errors.
constexpr std::size_t kLongestDuration = 64;

struct IntentRequest {
    enum class Kind { start, pause, add, stop };
    Kind kind = Kind::start;
    std::optional<double> seconds; // start: none resumes or starts the focused timer
    std::optional<std::string> name; // add: the NAME words joined by single spaces

    bool operator==(const IntentRequest&) const = default;
};

struct ParsedCommand {
    enum class Action { send, help, version, usageError };
    Action action = Action::usageError;
    IntentRequest request;
    bool json = false;
    std::string error; // usageError: what was wrong
};

// Whether the arguments (program path first) are for the client: the first
// one after the path is a word (a command, or a mistyped one) or an option
// with two dashes. Arguments with one dash ("-BexoJournalShot", Qt's
// "-session") are the app's.
bool isClientInvocation(const std::vector<std::string>& arguments);

// Reads the arguments after the program path.
ParsedCommand parseCommand(const std::vector<std::string>& arguments);

// Seconds of a DURATION: minutes ("25", "1.5"), a number with "s", "m" or
// "h" ("90s"), or a clock text "m:ss" or "h:mm:ss"; none when unreadable.
std::optional<double> parseDuration(std::string_view text);

// The usage text, ending with a line break.
std::string usage();

} // namespace bexo::cli
