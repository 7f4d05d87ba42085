#pragma once
// The texts of the break and reminder screens, English and Spanish, and
// their lookup (which adds the tables the first time).

#include <string>
#include <string_view>

namespace bexo {

std::string reminderText(std::string_view english);

} // namespace bexo
