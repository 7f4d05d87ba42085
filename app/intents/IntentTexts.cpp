/*
 * Adds the Spanish wording of the intent dialogs to the shared text tables. The keys are the
 * English constants themselves, so rewording one in the header changes its key here too.
 */
#include "app/intents/IntentTexts.h"

#include <mutex>
#include <string>

#include "core/text/TextLookup.h"

namespace bexo {

void IntentTexts::registerTexts()
{
    static std::once_flag once;
    // Repeated or simultaneous calls add the table once; a caller arriving during the first run
    // waits until it is finished.
    std::call_once(once, [] {
        auto key = [](std::string_view english) { return std::string(english); };
        // Each translation keeps as many "%@" as its English key, two in pickATime and one in
        // started, since the values are filled in afterwards.
        TextTables::add(TextLanguage::spanish,
            {
                { key(notReady), "Bexo aún no está listo." },
                { key(pickATime), "Elige un tiempo entre %@ y %@." },
                { key(started), "Iniciado: %@." },
                { key(resumed), "Reanudado, quedan %@." },
                { key(paused), "En pausa, quedan %@." },
                { key(addedNamed), "Añadido %@, %@." },
                { key(addedAndStarted), "Añadido e iniciado: %@." },
                { key(tooManyTimers), "Bexo ya tiene todos los temporizadores que puede mostrar." },
                { key(noTimerRunning), "No hay ningún temporizador en marcha." },
                { key(alreadyRunning), "Ese temporizador ya está en marcha." },
                { key(alarmStopped), "Alarma detenida." },
                { key(noAlarmRinging), "No suena ninguna alarma." },
                { key(tooManyAdded),
                    "Se han añadido demasiados temporizadores en el último minuto. Vuelve a intentarlo en un "
                    "momento." },
            });
    });
}

} // namespace bexo
