/*
 * Reads a required number and refuses NaN and infinity, leaving the output untouched on failure.
 */
#include "core/sync/SyncNumbers.h"

#include <cmath>

namespace bexo {

bool readFiniteNumber(const Json& object, std::string_view key, double& out)
{
    double value = 0;
    if (!readRequired(object, key, value) || !std::isfinite(value)) return false;
    out = value;
    return true;
}

} // namespace bexo
