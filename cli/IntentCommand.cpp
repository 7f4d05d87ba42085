/*
 * Turns the words typed after the program path into a ParsedCommand: a request to send, help,
 * version, or an error already worded in the terminal's language. parseCommand reads the leading
 * options, then the command word, then that command's own arguments. Durations go through
 * readDuration for syntax and inRange for the app's limits, in that order, since a syntax error is
 * a usage error and a bad range is not. User text quoted in an error passes through
 * escapedArgument first.
 */
#include "cli/IntentCommand.h"

#include <charconv>
#include <cstdint>

#include "app/hotkeys/HotkeyRoute.h"
#include "app/intents/TimerIntents.h"
#include "app/intents/TimerIntentActions.h"
#include "core/text/CoreTextTable.h"

namespace bexo::cli {

namespace {

// The whole text is one catalogue key, so changing any character here changes the key that usage
// looks up. It ends in its own newline because runClient adds none.
constexpr std::string_view kUsage
    = shownText("usage: bexo [--json] start [DURATION]\n"
                "       bexo [--json] pause\n"
                "       bexo [--json] add DURATION [NAME...]\n"
                "       bexo [--json] stop\n"
                "       bexo [--json] open | start-pause | stop-alarm | pomodoro | dictate | keep-awake\n"
                "       bexo --help | -h\n"
                "       bexo --version | -V\n"
                "\n"
                "Without a command, bexo starts the app. The commands ask the running app;\n"
                "stop stops the ringing alarm. open, start-pause, stop-alarm, pomodoro, dictate\n"
                "and keep-awake do what the app's hot keys do (open toggles the popover), for\n"
                "desktops whose own keyboard shortcuts run them.\n"
                "DURATION is minutes (25, 1.5), a number with s, m or h (90s, 2h), or a\n"
                "clock text m:ss or h:mm:ss (4:30, 1:15:00), from 0:01 to 12:00:00.\n"
                "--json prints the answer as one line: {\"dialog\":...,\"outcome\":...}.\n"
                "Exit status: 0 done; 1 nothing changed or out of range; 2 usage error;\n"
                "3 Bexo could not be started or did not answer within 5 seconds.\n");

constexpr std::string_view kUnknownOption = shownText("unknown option %@");
constexpr std::string_view kMissingCommand = shownText("missing command");
constexpr std::string_view kUnknownCommand = shownText("unknown command \"%@\"");
constexpr std::string_view kTakesNoArguments = shownText("%@ takes no arguments");
constexpr std::string_view kStartTakesOne = shownText("start takes at most one DURATION");
constexpr std::string_view kAddNeedsDuration = shownText("add needs a DURATION");
constexpr std::string_view kNotADuration = shownText("not a DURATION: \"%@\"");
constexpr std::string_view kDurationTooLong = shownText("DURATION is longer than %@ characters");

// Looks up the pattern before filling it: the catalogue knows the text with %@, not the finished
// sentence.
std::string say(TextLanguage language, std::string_view english, std::initializer_list<std::string> values = {})
{
    return fillPlaceholders(TextTables::lookup(english, language), values);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits, optionally followed by "." and more digits.
std::optional<double> plainNumber(std::string_view text)
{
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    auto allDigits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // Checked before from_chars, which would also take "-1" or "inf". Both sides of a point need
    // digits, so ".5" and "5." are refused.
    if (!allDigits(whole) || (point != std::string_view::npos && !allDigits(fraction))) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Two digits below 60.
std::optional<int> sixtieth(std::string_view text)
{
    if (text.size() != 2 || !isDigit(text[0]) || !isDigit(text[1])) return std::nullopt;
    const int value = (text[0] - '0') * 10 + (text[1] - '0');
    if (value >= 60) return std::nullopt;
    return value;
}

std::optional<double> clockText(std::string_view text)
{
    // The text must contain a colon, as parseDuration has checked. A third colon ends up in the
    // seconds part, which sixtieth then refuses for its length.
    const std::size_t first = text.find(':');
    const std::size_t second = text.find(':', first + 1);
    const std::string_view lead = text.substr(0, first);
    // Stricter than plainNumber, which would let "1.5:00" through.
    if (lead.empty() || lead.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    const auto leading = plainNumber(lead);
    if (!leading) return std::nullopt;
    if (second == std::string_view::npos) {
        const auto seconds = sixtieth(text.substr(first + 1));
        if (!seconds) return std::nullopt;
        // The leading part has no limit of 60: "4:30" gives 4 * 60 + 30 = 270, and "90:00" gives
        // 5400.
        return *leading * 60 + *seconds;
    }
    const auto minutes = sixtieth(text.substr(first + 1, second - first - 1));
    const auto seconds = sixtieth(text.substr(second + 1));
    if (!minutes || !seconds) return std::nullopt;
    // "1:15:00" gives 3600 + 15 * 60 + 0 = 4500.
    return *leading * 3600 + *minutes * 60 + *seconds;
}

bool isShortHelp(const std::string& argument)
{
    return argument == "-h" || argument == "-V";
}

ParsedCommand usageError(std::string error, bool json)
{
    ParsedCommand parsed;
    parsed.action = ParsedCommand::Action::usageError;
    parsed.error = std::move(error);
    parsed.json = json;
    return parsed;
}

// Reads a DURATION argument into `seconds`; false after setting `error`.
bool readDuration(const std::string& text, std::optional<double>& seconds, std::string& error, TextLanguage language)
{
    // The length is tested before parsing, and this message names the limit instead of repeating
    // the long text.
    if (text.size() > kLongestDuration) {
        error = say(language, kDurationTooLong, { std::to_string(kLongestDuration) });
        return false;
    }
    seconds = parseDuration(text);
    if (!seconds) error = say(language, kNotADuration, { escapedArgument(text) });
    return seconds.has_value();
}

// The app would refuse it: said here, with the app's own words.
bool inRange(const std::optional<double>& seconds)
{
    // No duration counts as in range, so a plain start passes. wholeSeconds serves only as a test
    // here; the request keeps the seconds as parsed, fractions included.
    return !seconds || TimerIntents::wholeSeconds(*seconds).has_value();
}

ParsedCommand outOfRange(bool json, TextLanguage language)
{
    ParsedCommand parsed;
    parsed.action = ParsedCommand::Action::outOfRange;
    parsed.json = json;
    // rangeMessage takes no language, so this object is created before the call and stays in scope
    // through it.
    IntentReplyLanguage replyLanguage(language);
    parsed.error = TimerIntentActions::rangeMessage();
    return parsed;
}

// The length of the UTF-8 sequence `bytes` begins with, or 0 when it is
// not one.
std::size_t sequenceLength(std::string_view bytes, char32_t& point)
{
    // Reads the first byte unchecked, so `bytes` must not be empty. Lead bytes 0xC0 and 0xC1 are
    // left out because they could only begin overlong two-byte forms.
    const auto lead = static_cast<unsigned char>(bytes[0]);
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
    } else {
        return 0;
    }
    if (bytes.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: C2 85 starts with 0x02 and becomes (0x02 << 6) |
        // 0x05 = 0x85.
        point = (point << 6) | (next & 0x3F);
    }
    // Overlong forms such as E0 80 80, surrogates and values above U+10FFFF have a valid byte
    // pattern but are not valid UTF-8.
    const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
    if (overlong || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
    return length;
}

} // namespace

std::optional<double> parseDuration(std::string_view text)
{
    // back() below needs at least one character.
    if (text.empty()) return std::nullopt;
    if (text.find(':') != std::string_view::npos) return clockText(text);
    double factor = 60; // minutes, the intents' unit
    switch (text.back()) {
    case 's':
        factor = 1;
        text.remove_suffix(1);
        break;
    case 'm':
        text.remove_suffix(1);
        break;
    case 'h':
        factor = 3600;
        text.remove_suffix(1);
        break;
    default:
        break;
    }
    // A unit without a number, such as "s", leaves an empty text that plainNumber refuses. "90s"
    // gives 90, "1.5" gives 90 and "2h" gives 7200; zero is accepted here and left to the range
    // check.
    const auto number = plainNumber(text);
    if (!number) return std::nullopt;
    return *number * factor;
}

std::string escapedArgument(std::string_view argument)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(argument.size());
    const auto escape = [&](const char* prefix, unsigned value, int digits) {
        shown.append(prefix);
        // Writes the highest hex digit first: 0x1b with two digits shifts by 4, then 0, and gives
        // "1b".
        for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) shown.push_back(kHex[(value >> shift) & 0xF]);
    };
    for (std::size_t i = 0; i < argument.size();) {
        const auto byte = static_cast<unsigned char>(argument[i]);
        if (byte < 0x80) {
            if (byte < 0x20 || byte == 0x7F)
                escape("\\x", byte, 2);
            else
                shown.push_back(static_cast<char>(byte));
            ++i;
            continue;
        }
        char32_t point = 0;
        const std::size_t length = sequenceLength(argument.substr(i), point);
        // Only one byte is consumed, so decoding resumes at the next byte and valid text after a
        // broken sequence is still shown.
        if (length == 0) {
            escape("\\x", byte, 2);
            ++i;
            continue;
        }
        if (point <= 0x9F)
            escape("\\u", static_cast<unsigned>(point), 4);
        else
            shown.append(argument.substr(i, length));
        i += length;
    }
    return shown;
}

bool isClientInvocation(const std::vector<std::string>& arguments)
{
    // Unlike parseCommand, this expects the program path at index 0. Single-dash arguments other
    // than -h and -V do not count as client use, while an empty one does and ends as an unknown
    // command.
    if (arguments.size() < 2) return false;
    const std::string& first = arguments[1];
    return first.empty() || first[0] != '-' || first.rfind("--", 0) == 0 || isShortHelp(first);
}

ParsedCommand parseCommand(const std::vector<std::string>& arguments, TextLanguage language)
{
    bool json = false;
    bool help = false;
    bool version = false;
    std::size_t i = 0;
    // Options count only before the command. Later ones are ordinary arguments: "pause --json" is
    // a usage error, and "add 5 --json" names the timer "--json".
    for (; i < arguments.size() && (arguments[i].rfind("--", 0) == 0 || isShortHelp(arguments[i])); ++i) {
        if (arguments[i] == "--json")
            json = true;
        else if (arguments[i] == "--help" || arguments[i] == "-h")
            help = true;
        else if (arguments[i] == "--version" || arguments[i] == "-V")
            version = true;
        else
            return usageError(say(language, kUnknownOption, { escapedArgument(arguments[i]) }), json);
    }
    // Acted on only after the loop, so "--help --other" still reports the unknown option. With
    // both flags set, help wins.
    if (help || version) {
        ParsedCommand parsed;
        parsed.action = help ? ParsedCommand::Action::help : ParsedCommand::Action::version;
        parsed.json = json;
        return parsed;
    }
    if (i == arguments.size()) return usageError(say(language, kMissingCommand), json);
    const std::string& command = arguments[i++];
    // i already points past the command word, so this may be empty but never starts beyond the
    // end.
    const std::vector<std::string> rest(arguments.begin() + static_cast<std::ptrdiff_t>(i), arguments.end());

    ParsedCommand parsed;
    parsed.action = ParsedCommand::Action::send;
    parsed.json = json;
    if (command == "start") {
        parsed.request.kind = IntentRequest::Kind::start;
        // The count is checked first, so "start 5 6" reports too many arguments without reading
        // either.
        if (rest.size() > 1) return usageError(say(language, kStartTakesOne), json);
        if (rest.size() == 1 && !readDuration(rest[0], parsed.request.seconds, parsed.error, language))
            return usageError(parsed.error, json);
        if (!inRange(parsed.request.seconds)) return outOfRange(json, language);
    } else if (command == "pause") {
        parsed.request.kind = IntentRequest::Kind::pause;
        if (!rest.empty()) return usageError(say(language, kTakesNoArguments, { "pause" }), json);
    } else if (command == "stop") {
        parsed.request.kind = IntentRequest::Kind::stop;
        if (!rest.empty()) return usageError(say(language, kTakesNoArguments, { "stop" }), json);
    } else if (command == "add") {
        parsed.request.kind = IntentRequest::Kind::add;
        if (rest.empty()) return usageError(say(language, kAddNeedsDuration), json);
        if (!readDuration(rest[0], parsed.request.seconds, parsed.error, language))
            return usageError(parsed.error, json);
        if (!inRange(parsed.request.seconds)) return outOfRange(json, language);
        if (rest.size() > 1) {
            std::string name = rest[1];
            // Words are joined with single spaces: add 5 Green tea gives the name "Green tea".
            // Without these words the name stays unset.
            for (std::size_t w = 2; w < rest.size(); ++w) name += " " + rest[w];
            parsed.request.name = std::move(name);
        }
    } else if (HotkeyRoutes::actionOfWord(command)) {
        // The hot keys' actions, for desktops whose own shortcuts run them.
        parsed.request.kind = IntentRequest::Kind::shortcut;
        // Passed on as typed, since actionOfWord recognised it. The words handled in the branches
        // above take precedence over this lookup.
        parsed.request.shortcut = command;
        if (!rest.empty()) return usageError(say(language, kTakesNoArguments, { command }), json);
    } else {
        // Also reached by an unknown single-dash word such as "-x", which the option loop leaves
        // alone.
        return usageError(say(language, kUnknownCommand, { escapedArgument(command) }), json);
    }
    return parsed;
}

std::string usage(TextLanguage language)
{
    return TextTables::lookup(kUsage, language);
}

} // namespace bexo::cli
