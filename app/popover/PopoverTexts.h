#pragma once
// The texts of the popover's shell (pages, footer, keep-awake menu, confirm
// step, announcements), looked up by their English text.

#include <initializer_list>
#include <string>
#include <string_view>

namespace bexo {

// The text in the current language.
std::string popoverText(std::string_view english);
// The same with "%lld" and "%@" filled in order.
std::string popoverText(std::string_view english, std::initializer_list<std::string> values);

} // namespace bexo
