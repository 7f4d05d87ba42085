/*
 * Picks one of two title and detail pairs by a single test, whether the reason string is empty. A
 * caller must therefore pass the same reason to both methods, or the title would speak of the
 * desktop and the detail of the app.
 */
#include "app/alerts/SoundOutputNotice.h"

#include "core/text/CoreTextTable.h"
#include "core/text/TextLookup.h"

namespace bexo {

namespace {

constexpr std::string_view kTitle = shownText("No sound: this desktop has no sound server running.");
constexpr std::string_view kDetail = shownText("Timers still end on time, with their notification.");
constexpr std::string_view kMissingTitle = shownText("No sound: Bexo couldn't load its sound module.");
constexpr std::string_view kMissingDetail
    = shownText("Timers still end on time, with their notification. Reinstalling Bexo brings the sound back (%@).");

} // namespace

std::string SoundOutputNotice::title(const std::string& missingReason)
{
    return localized(missingReason.empty() ? kTitle : kMissingTitle);
}

std::string SoundOutputNotice::detail(const std::string& missingReason)
{
    if (missingReason.empty()) return localized(kDetail);
    // Translated before filling, so the reason itself never goes through the lookup and appears as
    // it was passed.
    return fillPlaceholders(localized(kMissingDetail), { missingReason });
}

} // namespace bexo
