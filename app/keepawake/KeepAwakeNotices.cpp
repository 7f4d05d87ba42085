/*
 * Keeps the notice as an English constant and translates it on each call, so it follows the
 * current language.
 */
#include "app/keepawake/KeepAwakeNotices.h"

#include "core/text/TextLookup.h"

namespace bexo {

namespace {

constexpr std::string_view kUnavailable = shownText("This desktop offers no way to keep the screen awake.");

} // namespace

std::string KeepAwakeNotices::unavailable()
{
    return localized(kUnavailable);
}

} // namespace bexo
