#pragma once
// The texts of the settings rows, the band tiles, the Pomodoro wells and the
// Shortcuts page, looked up by their English text.

#include <initializer_list>
#include <string>
#include <string_view>

namespace bexo {

std::string settingsRowText(std::string_view english);
// The same with "%lld" and "%@" filled in order.
std::string settingsRowText(std::string_view english, std::initializer_list<std::string> values);

} // namespace bexo
