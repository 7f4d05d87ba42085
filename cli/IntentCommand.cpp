#include "cli/IntentCommand.h"

#include <charconv>

namespace bexo::cli {

namespace {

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
    const std::size_t first = text.find(':');
    const std::size_t second = text.find(':', first + 1);
    const std::string_view lead = text.substr(0, first);
    if (lead.empty() || lead.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    const auto leading = plainNumber(lead);
    if (!leading) return std::nullopt;
    if (second == std::string_view::npos) {
        const auto seconds = sixtieth(text.substr(first + 1));
        if (!seconds) return std::nullopt;
        return *leading * 60 + *seconds;
    }
    const auto minutes = sixtieth(text.substr(first + 1, second - first - 1));
    const auto seconds = sixtieth(text.substr(second + 1));
    if (!minutes || !seconds) return std::nullopt;
    return *leading * 3600 + *minutes * 60 + *seconds;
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
bool readDuration(const std::string& text, std::optional<double>& seconds, std::string& error)
{
    if (text.size() > kLongestDuration) {
        error = "DURATION is longer than " + std::to_string(kLongestDuration) + " characters";
        return false;
    }
    seconds = parseDuration(text);
    if (!seconds) error = "not a DURATION: \"" + text + "\"";
    return seconds.has_value();
}

} // namespace

std::optional<double> parseDuration(std::string_view text)
{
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
    const auto number = plainNumber(text);
    if (!number) return std::nullopt;
    return *number * factor;
}

bool isClientInvocation(const std::vector<std::string>& arguments)
{
    if (arguments.size() < 2) return false;
    const std::string& first = arguments[1];
    return first.empty() || first[0] != '-' || first.rfind("--", 0) == 0;
}

ParsedCommand parseCommand(const std::vector<std::string>& arguments)
{
    bool json = false;
    bool help = false;
    bool version = false;
    std::size_t i = 0;
    for (; i < arguments.size() && arguments[i].rfind("--", 0) == 0; ++i) {
        if (arguments[i] == "--json")
            json = true;
        else if (arguments[i] == "--help")
            help = true;
        else if (arguments[i] == "--version")
            version = true;
        else
            return usageError("unknown option " + arguments[i], json);
    }
    if (help || version) {
        ParsedCommand parsed;
        parsed.action = help ? ParsedCommand::Action::help : ParsedCommand::Action::version;
        parsed.json = json;
        return parsed;
    }
    if (i == arguments.size()) return usageError("missing command", json);
    const std::string& command = arguments[i++];
    const std::vector<std::string> rest(arguments.begin() + static_cast<std::ptrdiff_t>(i), arguments.end());

    ParsedCommand parsed;
    parsed.action = ParsedCommand::Action::send;
    parsed.json = json;
    if (command == "start") {
        parsed.request.kind = IntentRequest::Kind::start;
        if (rest.size() > 1) return usageError("start takes at most one DURATION", json);
        if (rest.size() == 1 && !readDuration(rest[0], parsed.request.seconds, parsed.error))
            return usageError(parsed.error, json);
    } else if (command == "pause") {
        parsed.request.kind = IntentRequest::Kind::pause;
        if (!rest.empty()) return usageError("pause takes no arguments", json);
    } else if (command == "stop") {
        parsed.request.kind = IntentRequest::Kind::stop;
        if (!rest.empty()) return usageError("stop takes no arguments", json);
    } else if (command == "add") {
        parsed.request.kind = IntentRequest::Kind::add;
        if (rest.empty()) return usageError("add needs a DURATION", json);
        if (!readDuration(rest[0], parsed.request.seconds, parsed.error)) return usageError(parsed.error, json);
        if (rest.size() > 1) {
            std::string name = rest[1];
            for (std::size_t w = 2; w < rest.size(); ++w) name += " " + rest[w];
            parsed.request.name = std::move(name);
        }
    } else {
        return usageError("unknown command \"" + command + "\"", json);
    }
    return parsed;
}

std::string usage()
{
    return "usage: bexo [--json] start [DURATION]\n"
           "       bexo [--json] pause\n"
           "       bexo [--json] add DURATION [NAME...]\n"
           "       bexo [--json] stop\n"
           "       bexo --help\n"
           "       bexo --version\n"
           "\n"
           "Without a command, bexo starts the app. The commands ask the running app;\n"
           "stop stops the ringing alarm.\n"
           "DURATION is minutes (25, 1.5), a number with s, m or h (90s, 2h), or a\n"
           "clock text m:ss or h:mm:ss (4:30, 1:15:00).\n"
           "--json prints the answer as one line: {\"dialog\":...,\"outcome\":...}.\n"
           "Exit status: 0 done; 1 nothing changed or out of range; 2 usage error;\n"
           "3 Bexo is not running or did not answer within 5 seconds.\n";
}

} // namespace bexo::cli
