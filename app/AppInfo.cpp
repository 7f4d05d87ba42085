/*
 * Turns build macros into a version string and a JSON dictionary, with fallbacks for a macro left
 * undefined.
 */
#include "app/AppInfo.h"

#ifndef BEXO_VERSION
#define BEXO_VERSION ""
#endif

#ifndef BEXO_UPDATES_ENABLED
#define BEXO_UPDATES_ENABLED 0
#endif

namespace bexo {

const char* AppInfo::version()
{
    return BEXO_VERSION;
}

Json AppInfo::information()
{
    return Json { { "BexoUpdatesEnabled", BEXO_UPDATES_ENABLED != 0 }, { "CFBundleShortVersionString", version() } };
}

} // namespace bexo
