#include "core/devices/livesync/LiveRecordGate.h"

#include "core/foundation/Json.h"

namespace bexo {

std::vector<std::string> LiveRecordGate::missingFields(std::string_view recordText)
{
    std::vector<std::string> missing;
    // The parser rejects malformed UTF-8, which stands for a failed
    // conversion of the text.
    auto parsed = parseJson(recordText);
    const bool isObject = parsed && parsed->is_object();
    for (std::string_view key : required)
        if (!isObject || !parsed->contains(key)) missing.emplace_back(key);
    return missing;
}

} // namespace bexo
