#include "core/sentence/SentenceLog.h"

#include <cmath>
#include <cstdio>

namespace bexo {

const Log& sentenceLog()
{
    static constexpr Log log("dictation");
    return log;
}

std::string SentenceLog::seconds(double seconds)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.0f", seconds);
    return buffer;
}

std::string SentenceLog::unit(double seconds)
{
    if (seconds >= 3600 && std::fmod(seconds, 3600) == 0) return "hours";
    if (seconds >= 60 && std::fmod(seconds, 60) == 0) return "minutes";
    return "seconds";
}

} // namespace bexo
