#pragma once
// The stored text of a record kept in the preferences. A record that holds a
// number JSON cannot carry (NaN or an infinity) does not encode: writing it
// would store a null that no later read accepts, so the caller keeps the
// previous value instead.

#include <optional>

#include "core/foundation/Json.h"
#include "platform/Preferences.h"

namespace bexo {

// Compact JSON text as data, or none when some number in `value` is not finite.
std::optional<Bytes> storedJsonText(const Json& value);

} // namespace bexo
