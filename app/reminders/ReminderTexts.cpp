#include "app/reminders/ReminderTexts.h"

#include <mutex>

#include "core/text/TextLookup.h"

namespace bexo {

namespace {

void install()
{
    static std::once_flag once;
    std::call_once(once, [] {
        TextTables::add(TextLanguage::spanish,
            {
                // Break screen.
                { "Back to it.", "A lo tuyo." },
                { "Take a break.", "Tómate un descanso." },
                { "Long break. Unclench.", "Descanso largo. Suelta." },
                { "Work \u00B7 %lld min", "Trabajo \u00B7 %lld min" },
                { "Break \u00B7 %lld min", "Descanso \u00B7 %lld min" },
                { "Long \u00B7 %lld min", "Largo \u00B7 %lld min" },
                { "Continue", "Continuar" },
                { "or press Esc", "o pulsa Esc" },
                // Reminder screens.
                { "Done", "Hecho" },
                { "Later", "Luego" },
                { "Skip", "Saltar" },
                { "back in %lld min", "vuelvo en %lld min" },
                { "remind me in %lld min", "recuérdamelo en %lld min" },
                { "%@, back in %lld minutes", "%@, vuelvo en %lld minutos" },
                { "%@, back in %lld minute", "%@, vuelvo en %lld minuto" },
                { "%@, remind me in %lld minutes", "%@, recuérdamelo en %lld minutos" },
                { "%@, remind me in %lld minute", "%@, recuérdamelo en %lld minuto" },
                { "Closes in %llds", "Se cierra en %lld s" },
                { "Closes after %lld %@", "Se cierra tras %lld %@" },
                { "Closes in %lld %@", "Se cierra en %lld %@" },
                { "second", "segundo" },
                { "seconds", "segundos" },
                { "Time for a glass of water.", "Hora de un vaso de agua." },
                { "Take a sip, then back to it.", "Un sorbo y sigue con lo tuyo." },
                { "Water first, then the next thing.", "Primero agua, luego lo siguiente." },
                { "A small drink goes a long way.", "Un trago pequeño ayuda mucho." },
                { "Look at something far away.", "Mira algo lejano." },
                { "Blink fully, a few times.", "Parpadea del todo, unas cuantas veces." },
                { "Let your eyes rest.", "Deja descansar la vista." },
                { "Twenty seconds, then back.", "Veinte segundos y vuelves." },
            });
    });
}

} // namespace

std::string reminderText(std::string_view english)
{
    install();
    return localized(english);
}

} // namespace bexo
