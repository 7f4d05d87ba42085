#include "app/alerts/SoundOutputNotice.h"

#include <mutex>

#include "core/text/TextLookup.h"

namespace bexo {

namespace {

constexpr const char* kTitle = "No sound: this desktop has no sound server running.";
constexpr const char* kDetail = "Timers still end on time, with their notification.";

void registerTexts()
{
    static std::once_flag once;
    std::call_once(once, [] {
        TextTables::add(TextLanguage::spanish,
            {
                { kTitle, "Sin sonido: este escritorio no tiene ningún servidor de sonido en marcha." },
                { kDetail, "Los temporizadores siguen terminando a su hora, con su notificación." },
            });
    });
}

} // namespace

std::string SoundOutputNotice::title()
{
    registerTexts();
    return localized(kTitle);
}

std::string SoundOutputNotice::detail()
{
    registerTexts();
    return localized(kDetail);
}

} // namespace bexo
