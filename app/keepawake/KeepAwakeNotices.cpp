#include "app/keepawake/KeepAwakeNotices.h"

#include <mutex>

#include "core/text/TextLookup.h"

namespace bexo {

namespace {

constexpr const char* kUnavailable = "This desktop offers no way to keep the screen awake.";

void registerTexts()
{
    static std::once_flag once;
    std::call_once(once, [] {
        TextTables::add(TextLanguage::spanish,
            { { kUnavailable, "Este escritorio no ofrece ninguna forma de mantener la pantalla encendida." } });
    });
}

} // namespace

std::string KeepAwakeNotices::unavailable()
{
    registerTexts();
    return localized(kUnavailable);
}

} // namespace bexo
