/*
 * Keeps a process-wide stack of change sources and one device label, both in function-local
 * statics. Calls to begin and end must pair up, since source reports whatever is on top.
 */
#include "core/devices/livesync/SyncTrace.h"

#include <vector>

namespace bexo {

namespace {

// Function-local so the stack exists from its first use, whatever the
// order of static initialisation.
std::vector<SyncTrace::Source>& sourceStack()
{
    static std::vector<SyncTrace::Source> stack;
    return stack;
}

std::string& deviceLabel()
{
    static std::string label = "unknown";
    return label;
}

} // namespace

void SyncTrace::begin(Source source)
{
    sourceStack().push_back(source);
}

void SyncTrace::end()
{
    auto& stack = sourceStack();
    if (!stack.empty()) stack.pop_back();
}

SyncTrace::Source SyncTrace::source()
{
    const auto& stack = sourceStack();
    // With user pushed and then cloud this gives cloud, after one end it gives user, and after the
    // second tick.
    return stack.empty() ? Source::tick : stack.back();
}

bool SyncTrace::allowsStopped(Source source)
{
    return source == Source::user;
}

const std::string& SyncTrace::device()
{
    return deviceLabel();
}

void SyncTrace::setDevice(std::string device)
{
    deviceLabel() = std::move(device);
}

std::size_t SyncTrace::depth()
{
    return sourceStack().size();
}

} // namespace bexo
