#include "app/AppInfo.h"

#ifndef BEXO_UPDATES_ENABLED
#define BEXO_UPDATES_ENABLED 0
#endif

namespace bexo {

const char* AppInfo::version()
{
    return "0.1.0";
}

Json AppInfo::information()
{
    return Json { { "BexoUpdatesEnabled", BEXO_UPDATES_ENABLED != 0 } };
}

} // namespace bexo
