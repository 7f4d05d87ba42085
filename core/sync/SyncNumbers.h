#pragma once
// Numbers inside synced and stored records. A reader takes a double only
// when JSON could hold it, so a value built in memory that is not finite
// never reaches a timer's arithmetic.

#include <string_view>

#include "core/foundation/Json.h"

namespace bexo {

// A required finite number: missing, null, not a number or not finite gives false.
bool readFiniteNumber(const Json& object, std::string_view key, double& out);

} // namespace bexo
