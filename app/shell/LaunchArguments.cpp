#include "app/shell/LaunchArguments.h"

#include <algorithm>

namespace bexo {

namespace {

using Arguments = std::vector<std::string>;

Arguments::const_iterator find(const Arguments& arguments, std::string_view flag)
{
    return std::find(arguments.begin(), arguments.end(), flag);
}

bool contains(const Arguments& arguments, std::string_view flag)
{
    return find(arguments, flag) != arguments.end();
}

// The argument `offset` places after the flag's first occurrence.
std::optional<std::string> after(const Arguments& arguments, std::string_view flag, std::ptrdiff_t offset)
{
    auto at = find(arguments, flag);
    if (at == arguments.end() || arguments.end() - at <= offset) return std::nullopt;
    return *(at + offset);
}

} // namespace

bool LaunchArguments::isScreenshotRun(const Arguments& arguments)
{
    return contains(arguments, pomodoroStopShot) || contains(arguments, journalShot)
        || contains(arguments, popoverFitShot);
}

std::optional<ScreenshotRequest> LaunchArguments::screenshot(const Arguments& arguments)
{
    if (contains(arguments, pomodoroStopShot))
        return ScreenshotRequest { .writer = ScreenshotWriter::pomodoroStop,
            .value = after(arguments, pomodoroStopShot, 1),
            .dark = contains(arguments, shotDark) };
    if (contains(arguments, journalShot))
        return ScreenshotRequest { .writer = ScreenshotWriter::journal, .value = after(arguments, journalShot, 1) };
    if (!contains(arguments, popoverFitShot)) return std::nullopt;

    ScreenshotRequest request { .value = after(arguments, popoverFitShot, 1),
        .language = after(arguments, popoverFitShot, 2) };
    if (contains(arguments, parityShot))
        request.writer = ScreenshotWriter::popoverParity;
    else if (contains(arguments, liveIdle))
        request.writer = ScreenshotWriter::popoverLiveIdle;
    else if (contains(arguments, liveEdit))
        request.writer = ScreenshotWriter::popoverLiveEdit;
    else
        request.writer = ScreenshotWriter::popoverAll;
    if (request.writer != ScreenshotWriter::popoverAll && !request.language) request.language = "en";
    return request;
}

} // namespace bexo
