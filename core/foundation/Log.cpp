/*
 * Sends log lines to the installed sink, or to stderr when there is none. One mutex guards the
 * process-wide sink, so replacing it and writing a line never overlap.
 */
#include "core/foundation/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace bexo {

namespace {

std::mutex& sinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

Log::Sink& currentSink()
{
    static Log::Sink sink;
    return sink;
}

const char* levelName(LogLevel level)
{
    switch (level) {
    case LogLevel::debug:
        return "debug";
    case LogLevel::info:
        return "info";
    case LogLevel::error:
        return "error";
    }
    return "";
}

} // namespace

Log::Sink Log::setSink(Sink sink)
{
    std::lock_guard lock(sinkMutex());
    Sink old = std::move(currentSink());
    currentSink() = std::move(sink);
    return old;
}

bool Log::debugEnabled()
{
    // Looked up once, on the first call; later changes to the environment have no effect.
    static const bool enabled = std::getenv("BEXO_DEBUG") != nullptr;
    return enabled;
}

void Log::write(LogLevel level, std::string_view message) const
{
    if (level == LogLevel::debug && !debugEnabled()) return;
    // The lock is held while the sink runs and is not recursive, so a sink must not log or call
    // setSink itself.
    std::lock_guard lock(sinkMutex());
    if (currentSink()) {
        currentSink()(level, category_, message);
        return;
    }
    std::fprintf(stderr, "bexo[%.*s] %s: %.*s\n", static_cast<int>(category_.size()), category_.data(),
        levelName(level), static_cast<int>(message.size()), message.data());
}

} // namespace bexo
