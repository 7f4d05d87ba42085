/*
 * Registers the alert texts under `call_once`, so repeated or concurrent calls add them a single
 * time. Spanish entries are keyed by the English text, except "haptic.ring", which needs an
 * English entry too.
 */
#include "app/alerts/AlertTexts.h"

#include <mutex>

#include "core/text/TextLookup.h"

namespace bexo {

void AlertTexts::install()
{
    static std::once_flag once;
    std::call_once(once, [] {
        TextTables::add(TextLanguage::english, { { "haptic.ring", "Ring" } });
        TextTables::add(TextLanguage::spanish,
            {
                { "Off", "Desactivado" },
                { "Pulse", "Pulso" },
                { "Tug", "Tirón" },
                { "haptic.ring", "Timbre" },
                { "Stop", "Detener" },
                { "Time's up. Stop the alarm from the panel.",
                    "Se acabó el tiempo. Detén la alarma desde el panel." },
            });
    });
}

} // namespace bexo
