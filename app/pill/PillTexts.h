#pragma once
// The floating pill's fixed texts in the current language, looked up by
// their English text (the pill shares the timer cards' words).

#include <initializer_list>
#include <string>
#include <string_view>

namespace bexo {

std::string pillText(std::string_view english);
// The same with "%lld" and "%@" filled in order.
std::string pillText(std::string_view english, std::initializer_list<std::string> values);

} // namespace bexo
