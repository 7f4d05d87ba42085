#pragma once
// The texts of the timer cards, the other-timer rows and the Pomodoro hero,
// looked up by their English text.

#include <initializer_list>
#include <string>
#include <string_view>

namespace bexo {

// The text in the current language.
std::string cardText(std::string_view english);
// The same with "%lld" and "%@" filled in order.
std::string cardText(std::string_view english, std::initializer_list<std::string> values);

} // namespace bexo
