#include "app/AppInfo.h"

namespace bexo {

const char* AppInfo::version()
{
    return "0.1.0";
}

} // namespace bexo
