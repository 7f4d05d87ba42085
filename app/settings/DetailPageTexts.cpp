/*
 * Adds the Spanish wording for the reminder, keep-awake, quick-timer and About pages to the shared
 * TextTables. Lookups can find these entries only after registerDetailPageTexts has run, so it
 * belongs before the first text that should appear in Spanish.
 */
#include "app/settings/DetailPageTexts.h"

#include <mutex>

#include "core/text/TextLookup.h"

namespace bexo {

void registerDetailPageTexts()
{
    static std::once_flag once;
    // Repeated calls add the table once. A call made while another thread is still adding waits
    // for it, so the entries are in place whenever this returns. Should add throw, the flag stays
    // unset and the next call tries again.
    std::call_once(once, [] {
        // The left side is the lookup key, so rewording a text where it is used means rewording it
        // here too, down to the curly apostrophe in "doctor’s". Placeholders must agree on both
        // sides: "Updates, %@" filled with "Automáticas activadas" reads "Actualizaciones,
        // Automáticas activadas". Long texts are split into adjacent literals that join with
        // nothing between them, so the space at the end of a piece is needed.
        TextTables::add(TextLanguage::spanish,
            {
                // Reminders.
                { "Water", "Agua" },
                { "Eyes", "Vista" },
                { "Water reminder", "Recordatorio de agua" },
                { "A gentle nudge, not a daily goal. If you have fluid limits, follow your doctor’s advice.",
                    "Un aviso suave, no un objetivo diario. Si tienes límites de líquidos, sigue el consejo de tu "
                    "médico." },
                { "Remind me every", "Recordarme cada" },
                { "Show as", "Mostrar como" },
                { "Quiet nudge", "Aviso discreto" },
                { "Notifications are off", "Las notificaciones están desactivadas" },
                { "Notifications are off in Bexo", "Las notificaciones están desactivadas en Bexo" },
                { "Rest your eyes", "Descansa la vista" },
                { "A reminder to look away from the screen for a moment.",
                    "Un recordatorio para apartar la vista de la pantalla un momento." },
                { "%lld", "%lld" },
                { "%lld minutes", "%lld minutos" },
                { "Show as %@", "Mostrar como %@" },
                { "Notifications are off, so the water reminder stayed quiet.",
                    "Las notificaciones están desactivadas, así que el recordatorio de agua no sonó." },
                // Keep awake.
                { "First timed choice", "Primera opción con tiempo" },
                { "Second timed choice", "Segunda opción con tiempo" },
                { "Timed option 1", "Opción con tiempo 1" },
                { "Timed option 2", "Opción con tiempo 2" },
                { "%@, minutes", "%@, minutos" },
                { "min", "min" },
                // Quick timers.
                { "Preset", "Preajuste" },
                { "Reset to 5 · 10 · 15 min", "Volver a 5 · 10 · 15 min" },
                { "Reset to defaults", "Restablecer" },
                // About and updates.
                { "About", "Acerca de" },
                { "Version %@", "Versión %@" },
                { "About, Bexo, version %@", "Acerca de, Bexo, versión %@" },
                { "Bexo, version %@", "Bexo, versión %@" },
                { "Updates", "Actualizaciones" },
                { "Automatic on", "Automáticas activadas" },
                { "Automatic off", "Automáticas desactivadas" },
                { "Updates, %@", "Actualizaciones, %@" },
                { "expanded", "expandido" },
                { "collapsed", "contraído" },
                { "Check for updates", "Buscar actualizaciones" },
                { "Updates are not available yet.", "Las actualizaciones aún no están disponibles." },
                { "Install updates automatically", "Instalar actualizaciones automáticamente" },
            });
    });
}

} // namespace bexo
