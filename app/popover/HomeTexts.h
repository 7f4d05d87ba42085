#pragma once
// The texts of the home page and its composer (list heading, "New timer",
// "Undo", the speech status lines), looked up by their English text.

#include <initializer_list>
#include <string>
#include <string_view>

namespace bexo {

std::string homeText(std::string_view english);

} // namespace bexo
