#include "app/popover/PopoverTexts.h"

#include <mutex>

#include "core/text/CoreTextTable.h"
#include "core/text/TextLookup.h"

namespace bexo {

namespace {

void registerSpanish()
{
    static std::once_flag once;
    std::call_once(once, [] {
        TextTables::add(TextLanguage::spanish,
            {
                // Footer and keep-awake menu.
                { "Keep awake", "Mantener despierto" },
                { "Keeping awake", "Manteniendo despierto" },
                { "Awake", "Despierto" },
                { "Awake while this timer runs", "Despierto mientras corre" },
                { "Awake during Pomodoro", "Despierto en el Pomodoro" },
                { "Journal", "Diario" },
                { "Open the journal", "Abrir el diario" },
                { "Settings", "Ajustes" },
                { "From your phone", "Desde tu teléfono" },
                // The notification service's warning (kept in English where it is stored).
                { "Notifications denied. The timer still runs; there will be no banner when it ends. Allow "
                  "Bexo\u2019s notifications in your desktop\u2019s settings.",
                    "Notificaciones denegadas. El temporizador sigue; no habrá aviso cuando termine. Permite las "
                    "notificaciones de Bexo en los ajustes del escritorio." },
                // Confirm step.
                { "Name", "Nombre" },
                { "Start", "Empezar" },
                { "Cancel", "Cancelar" },
                // Page shells.
                { "Timers", "Temporizadores" },
                { "Pomodoro", "Pomodoro" },
                { "General", "General" },
                { "Reminders", "Recordatorios" },
                { "Sound", "Sonido" },
                { "Shortcuts", "Atajos" },
                { "Look", "Aspecto" },
                // Announcements.
                { "Listening", "Escuchando" },
                { "Listening.", "Escuchando." },
                { "Stopped listening", "Dejé de escuchar" },
                { "Stopped listening.", "Dejé de escuchar." },
                { "Didn't catch that", "No lo entendí" },
                { "Press %@ again to stop.", "Pulsa %@ otra vez para parar." },
                { "Press the shortcut again to stop.", "Pulsa el atajo otra vez para parar." },
                { "Timer started: %@.", "Temporizador en marcha: %@." },
                { "Heard: %@.", "Entendí: %@." },
                { "%lld timers started: %@.", "%lld temporizadores en marcha: %@." },
                { "%lld timers ready: %@.", "%lld temporizadores listos: %@." },
                { "%lld hours", "%lld horas" },
                { "%lld minutes", "%lld minutos" },
                { "%lld seconds", "%lld segundos" },
                { "%lld hour", "%lld hora" },
                { "%lld minute", "%lld minuto" },
                { "%lld second", "%lld segundo" },
                // The water hint of the home column.
                { "Notifications are off, so the water reminder stayed quiet.",
                    "Las notificaciones están desactivadas, así que el recordatorio de agua no sonó." },
            });
    });
}

} // namespace

std::string popoverText(std::string_view english)
{
    registerSpanish();
    return localized(english);
}

std::string popoverText(std::string_view english, std::initializer_list<std::string> values)
{
    return fillPlaceholders(popoverText(english), values);
}

} // namespace bexo
