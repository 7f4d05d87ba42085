#pragma once
// The Exec line of a desktop entry: a program path quoted by the Desktop
// Entry rules (quote what the shell would read, escape quote, backtick,
// dollar and backslash, double every percent sign, then escape backslashes
// once more as the file's string values need), and the reverse.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bexo::desktopentry {

// The Exec value that runs `program` with no arguments; none when the path
// cannot be written in a desktop entry (a control character or text that is
// not UTF-8).
std::optional<std::string> execLine(std::string_view program);

// The arguments an Exec value stands for; none when it is malformed (an
// unclosed quote, a lone escape, an unknown field code).
std::optional<std::vector<std::string>> execArguments(std::string_view value);

} // namespace bexo::desktopentry
