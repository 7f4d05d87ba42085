// libFuzzer entry: every reader of synced and archived records.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/SyncReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    bexo::fuzzing::exerciseSyncReaders(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
