/*
 * Writes and reads the Exec value of a desktop entry. Two layers of escaping are handled in
 * opposite order: execLine() quotes the argument and then escapes the string value, while
 * execArguments() undoes the string escapes and then splits and unquotes. A value from execLine()
 * therefore reads back as a single argument equal to the path. Input that breaks the rules gives
 * none, not a partial result.
 */
#include "platform/linux/DesktopEntryExec.h"

namespace bexo::desktopentry {

namespace {

// One of these makes execLine() quote the whole path. The percent sign is not among them, as
// doubling it works without quotes: /a%b becomes /a%%b.
constexpr std::string_view reserved = " \t\n\"'\\><~|&;$*?#()`";

bool isValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        if (c < 0x80)
            extra = 0;
        else if (c >= 0xC2 && c <= 0xDF)
            extra = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            extra = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            extra = 3;
        else
            return false;
        // A sequence cut off by the end is refused before its missing bytes are read: with E2 82
        // as the last two bytes, extra is 2 and i + 2 equals the size.
        if (i + extra >= text.size() && extra > 0) return false;
        for (std::size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        // Overlong three- and four-byte forms, surrogates and values past U+10FFFF.
        if (extra == 2) {
            const auto d = static_cast<unsigned char>(text[i + 1]);
            if ((c == 0xE0 && d < 0xA0) || (c == 0xED && d > 0x9F)) return false;
        } else if (extra == 3) {
            const auto d = static_cast<unsigned char>(text[i + 1]);
            if ((c == 0xF0 && d < 0x90) || (c == 0xF4 && d > 0x8F)) return false;
        }
        i += extra + 1;
    }
    return true;
}

bool hasControlCharacter(std::string_view text)
{
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) return true;
    }
    return false;
}

} // namespace

std::optional<std::string> execLine(std::string_view program)
{
    if (program.empty() || hasControlCharacter(program) || !isValidUtf8(program)) return std::nullopt;

    // The argument as the Exec rules want it.
    std::string argument;
    const bool quoted = program.find_first_of(reserved) != std::string_view::npos;
    if (quoted) argument += '"';
    for (char c : program) {
        if (c == '%') {
            argument += "%%";
            continue;
        }
        if (quoted && (c == '"' || c == '`' || c == '$' || c == '\\')) argument += '\\';
        argument += c;
    }
    if (quoted) argument += '"';

    // The string value that holds it: every backslash escaped once more.
    std::string value;
    for (char c : argument) {
        // The path /a$b is "/a\$b" as an argument and "/a\\$b" as the value; one backslash in the
        // path ends up as four.
        if (c == '\\') value += '\\';
        value += c;
    }
    return value;
}

std::optional<std::vector<std::string>> execArguments(std::string_view value)
{
    // Undo the string value's escapes first.
    std::string line;
    // This needs a pass of its own because the quote rules below read its result: four backslashes
    // in a quoted part become two here, which then stand for one.
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            line += value[i];
            continue;
        }
        if (++i == value.size()) return std::nullopt;
        switch (value[i]) {
        case '\\':
            line += '\\';
            break;
        case 's':
            line += ' ';
            break;
        case 'n':
            line += '\n';
            break;
        case 't':
            line += '\t';
            break;
        case 'r':
            line += '\r';
            break;
        case ';':
            line += ';';
            break;
        default:
            return std::nullopt;
        }
    }

    std::vector<std::string> arguments;
    std::string current;
    bool inArgument = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ' ') {
            if (inArgument) arguments.push_back(std::move(current));
            current.clear();
            inArgument = false;
            continue;
        }
        // Set before the quote is looked at, so that a pair of quotes with nothing inside still
        // counts as an empty argument, while repeated spaces add none.
        inArgument = true;
        if (c == '"') {
            for (++i;; ++i) {
                if (i >= line.size()) return std::nullopt;
                if (line[i] == '"') break;
                if (line[i] == '\\') {
                    if (++i >= line.size()) return std::nullopt;
                    const char e = line[i];
                    if (e != '"' && e != '`' && e != '$' && e != '\\') return std::nullopt;
                    current += e;
                } else if (line[i] == '%') {
                    if (++i >= line.size() || line[i] != '%') return std::nullopt;
                    current += '%';
                } else {
                    current += line[i];
                }
            }
            // The argument goes on after the closing quote: a"b c"d is the single argument ab cd.
            continue;
        }
        if (c == '%') {
            if (++i >= line.size() || line[i] != '%') return std::nullopt;
            current += '%';
            continue;
        }
        current += c;
    }
    if (inArgument) arguments.push_back(std::move(current));
    return arguments;
}

} // namespace bexo::desktopentry
