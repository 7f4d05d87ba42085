/*
 * Takes the cloud as allowed once the stored location has a non-blank character; spaces alone
 * count as none.
 */
#include "app/shell/CloudAccess.h"

#include "platform/Preferences.h"

namespace bexo {

bool CloudAccess::entitled(const Preferences& defaults)
{
    const auto location = defaults.text(locationKey);
    return location && location->find_first_not_of(" \t\r\n") != std::string::npos;
}

} // namespace bexo
