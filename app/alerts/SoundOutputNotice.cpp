#include "app/alerts/SoundOutputNotice.h"

#include "core/text/TextLookup.h"

namespace bexo {

namespace {

constexpr std::string_view kTitle = shownText("No sound: this desktop has no sound server running.");
constexpr std::string_view kDetail = shownText("Timers still end on time, with their notification.");

} // namespace

std::string SoundOutputNotice::title()
{
    return localized(kTitle);
}

std::string SoundOutputNotice::detail()
{
    return localized(kDetail);
}

} // namespace bexo
