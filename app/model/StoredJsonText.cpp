#include "app/model/StoredJsonText.h"

#include <cmath>

namespace bexo {

namespace {

bool onlyFiniteNumbers(const Json& value)
{
    if (value.is_number_float()) return std::isfinite(value.get<double>());
    if (value.is_structured())
        for (const auto& element : value)
            if (!onlyFiniteNumbers(element)) return false;
    return true;
}

} // namespace

std::optional<Bytes> storedJsonText(const Json& value)
{
    if (!onlyFiniteNumbers(value)) return std::nullopt;
    return bytesOf(dumpJson(value));
}

} // namespace bexo
