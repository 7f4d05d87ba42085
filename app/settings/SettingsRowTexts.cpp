#include "app/settings/SettingsRowTexts.h"

#include <mutex>

#include "app/settings/SettingsTexts.h"
#include "core/text/TextLookup.h"

namespace bexo {

void registerSettingsRowTexts()
{
    static std::once_flag once;
    std::call_once(once, [] {
        TextTables::add(TextLanguage::spanish,
            {
                // Toggle tiles.
                { "Show Bexo during Pomodoros", "Mostrar a Bexo en los Pomodoros" },
                { "Name timers when you let go", "Nombrar al soltar" },
                { "Start right away", "Empezar enseguida" },
                { "Show time’s up in the notch", "Fin del tiempo en la muesca" },
                // Quick timers, sound rows and drop-down menus.
                { "Reset to defaults", "Restablecer" },
                { "Stop sound after", "Parar el sonido tras" },
                { "The alarm stays on screen until you close it.",
                    "La alarma sigue en pantalla hasta que la cierres." },
                { "During Do Not Disturb", "Con No molestar" },
                // Look.
                { "Accent color", "Color de acento" },
                { "Time left", "Tiempo restante" },
                { "Phone", "Teléfono" },
                { "Phone lock screen", "Pantalla de bloqueo del teléfono" },
                { "To hide the phone’s timer from the panel, turn it off in the phone’s notification settings.",
                    "Para ocultar el temporizador del teléfono en el panel, desactívalo en los ajustes de "
                    "notificaciones del teléfono." },
                // Pomodoro tile.
                { "Work", "Trabajo" },
                { "Start the next round on its own", "Empezar la siguiente ronda sola" },
                { "When one round ends, the next one starts.", "Cuando acaba una ronda, empieza la siguiente." },
                { "Pomodoros per session, editable", "Pomodoros por sesión, editable" },
                { "%lld pomodoros", "%lld pomodoros" },
                { "Then a long break, and the session ends.", "Luego un descanso largo y la sesión termina." },
                // Shortcuts page.
                { "They work from any app. Click one, then press the new keys.",
                    "Funcionan desde cualquier app. Haz clic en uno y pulsa las teclas nuevas." },
                { "%@ shortcut", "Atajo de %@" },
                { "Clear %@ shortcut", "Borrar el atajo de %@" },
                { "That shortcut is taken", "Ese atajo ya está en uso" },
                { "That shortcut can't be used.", "Ese atajo no se puede usar." },
                { "Continue", "Continuar" },
                // The hot-key actions, as the Shortcuts page titles them.
                { "Open Bexo", "Abrir Bexo" },
                { "Start or pause", "Empezar o pausar" },
                { "Start Pomodoro", "Empezar Pomodoro" },
                { "Dictate timers", "Dictar temporizadores" },
                { "Keep computer awake", "Mantener el equipo despierto" },
                { "Stop alarm", "Parar la alarma" },
            });
    });
}

std::string settingsRowText(std::string_view english)
{
    registerSettingsRowTexts();
    return settingsText(english);
}

std::string settingsRowText(std::string_view english, std::initializer_list<std::string> values)
{
    registerSettingsRowTexts();
    return settingsText(english, values);
}

} // namespace bexo
