#pragma once
// The `bexo` command line: which invocations are the client's, and the
// reading of its arguments. Lengths are read without the locale.
//
//   bexo [--json] start [DURATION]
//   bexo [--json] pause
//   bexo [--json] add DURATION [NAME...]
//   bexo [--json] stop
//   bexo --help | -h
//   bexo --version | -V

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/TextLookup.h"

namespace bexo::cli {

// The longest DURATION argument read; longer ones are usage errors.
constexpr std::size_t kLongestDuration = 64;

struct IntentRequest {
    enum class Kind { start, pause, add, stop, shortcut };
    Kind kind = Kind::start;
    std::optional<double> seconds; // start: none resumes or starts the focused timer
    std::optional<std::string> name; // add: the NAME words joined by single spaces
    std::string shortcut; // shortcut: the hot key's command word ("open", "keep-awake")

    bool operator==(const IntentRequest&) const = default;
};

struct ParsedCommand {
    // outOfRange: a DURATION outside what a timer takes, refused before the
    // app is asked.
    enum class Action { send, help, version, usageError, outOfRange };
    Action action = Action::usageError;
    IntentRequest request;
    bool json = false;
    std::string error; // usageError, outOfRange: what was wrong, in the language asked for
};

// Whether the arguments (program path first) are for the client: the first
// one after the path is a word (a command, or a mistyped one), an option
// with two dashes, or -h or -V. Other arguments with one dash (Qt's
// "-session", "-platform") are the app's.
bool isClientInvocation(const std::vector<std::string>& arguments);

// Reads the arguments after the program path; errors are written in
// `language`, with the user's own bytes shown printable.
ParsedCommand parseCommand(const std::vector<std::string>& arguments, TextLanguage language = TextLanguage::english);

// An argument as an error may show it: control characters and bytes that
// are not UTF-8 written as escapes (ESC as \x1b, U+009B as \u009b), so
// that echoing it cannot drive the terminal.
std::string escapedArgument(std::string_view argument);

// Seconds of a DURATION: minutes ("25", "1.5"), a number with "s", "m" or
// "h" ("90s"), or a clock text "m:ss" or "h:mm:ss"; none when unreadable.
std::optional<double> parseDuration(std::string_view text);

// The usage text in `language`, ending with a line break.
std::string usage(TextLanguage language = TextLanguage::english);

} // namespace bexo::cli
