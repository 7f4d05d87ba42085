/*
 * Refuses a value with a non-finite number before dumping it.
 */
#include "app/model/StoredJsonText.h"

namespace bexo {

std::optional<Bytes> storedJsonText(const Json& value)
{
    if (!allNumbersFinite(value)) return std::nullopt;
    return bytesOf(dumpJson(value));
}

} // namespace bexo
