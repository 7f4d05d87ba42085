#include "ui/shell/XcbImageTransport.h"

#include <cstdlib>

namespace bexo {

namespace {

constexpr const char* kVariable = "QT_XCB_NO_MITSHM";

} // namespace

bool chooseSocketImageTransport()
{
    // Qt reads only whether the variable is there, not its value.
    if (std::getenv(kVariable)) return false;
    return ::setenv(kVariable, "1", 0) == 0;
}

void forgetImageTransportChoice(bool chosen)
{
    if (chosen) ::unsetenv(kVariable);
}

} // namespace bexo
