/*
 * Gives sentence reading one shared log and words its lines, so that the info level shows how long
 * a user's text is but not the text.
 */
#include "core/sentence/SentenceLog.h"

#include <cmath>
#include <cstdio>

#include "core/foundation/UnicodeText.h"

namespace bexo {

const Log& sentenceLog()
{
    static constexpr Log log("dictation");
    return log;
}

std::string SentenceLog::seconds(double seconds)
{
    // The largest finite double prints as 309 digits here, so a sign and the terminator still fit.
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

void SentenceLog::aboutText(std::string_view what, std::string_view text)
{
    const std::string line(what);
    sentenceLog().info(line + " length " + std::to_string(text::characterCount(text)));
    if (Log::debugEnabled()) sentenceLog().debug(line + " " + std::string(text));
}

} // namespace bexo
