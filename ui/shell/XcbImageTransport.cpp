#include "ui/shell/XcbImageTransport.h"

#include <cstdlib>
#include <string_view>

namespace bexo {

namespace {

constexpr const char* kVariable = "QT_XCB_NO_MITSHM";
// Bexo's own switch back to shared memory ("1"): Qt offers none.
constexpr const char* kSharedMemory = "BEXO_MITSHM";

} // namespace

bool chooseSocketImageTransport()
{
    // Qt reads only whether the variable is there, not its value.
    if (std::getenv(kVariable)) return false;
    if (const char* shared = std::getenv(kSharedMemory); shared && std::string_view(shared) == "1") return false;
    return ::setenv(kVariable, "1", 0) == 0;
}

void forgetImageTransportChoice(bool chosen)
{
    if (chosen) ::unsetenv(kVariable);
}

} // namespace bexo
