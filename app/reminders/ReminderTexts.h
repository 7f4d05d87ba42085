#pragma once
// The texts of the break and reminder screens, looked up by their English
// text.

#include <string>
#include <string_view>

namespace bexo {

std::string reminderText(std::string_view english);

} // namespace bexo
