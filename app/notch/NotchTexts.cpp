/*
 * Registers a small table of Spanish texts, keyed by their English wording, with the shared text
 * tables.
 */
#include "app/notch/NotchTexts.h"

#include <mutex>

#include "core/text/TextLookup.h"

namespace bexo {

void NotchTexts::install()
{
    static std::once_flag once;
    // Callers on several threads are covered too: one adds the table while the others wait.
    std::call_once(once, [] {
        TextTables::add(TextLanguage::spanish,
            {
                { "Time left", "Tiempo restante" },
                { "Time's up", "Se acabó el tiempo" },
                { "Done", "Listo" },
                { "Pause", "Pausar" },
                { "Resume", "Seguir" },
                { "Stop", "Detener" },
            });
    });
}

} // namespace bexo
