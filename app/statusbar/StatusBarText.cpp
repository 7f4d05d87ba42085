/*
 * Adds the Spanish status item texts once, on the first call that needs them, and looks texts up
 * in the current language. Callers of text need no setup step.
 */
#include "app/statusbar/StatusBarText.h"

#include <mutex>

#include "core/text/TextLookup.h"

namespace bexo {

void StatusBarText::registerTexts()
{
    static std::once_flag once;
    std::call_once(once, [] {
        TextTables::add(TextLanguage::spanish,
            {
                { "Keep Awake", "Mantener despierto" },
                { "Settings…", "Ajustes…" },
                { "Quit Bexo", "Salir de Bexo" },
            });
    });
}

std::string StatusBarText::text(std::string_view english)
{
    registerTexts();
    return localized(english);
}

} // namespace bexo
