#include "app/settings/SettingsTexts.h"

#include <mutex>

#include "app/popover/PopoverTexts.h"
#include "app/settings/DetailPageTexts.h"
#include "core/text/TextLookup.h"

namespace bexo {

namespace {

void registerSpanish()
{
    registerDetailPageTexts();
    static std::once_flag once;
    std::call_once(once, [] {
        TextTables::add(TextLanguage::spanish,
            {
                // Frame and sub-page titles.
                { "Settings", "Ajustes" },
                { "Back", "Atrás" },
                { "General", "General" },
                { "Reminders", "Recordatorios" },
                { "Pomodoro", "Pomodoro" },
                { "Quick timers", "Temporizadores rápidos" },
                { "Sound", "Sonido" },
                { "Shortcuts", "Atajos" },
                { "Keep awake", "Mantener despierto" },
                { "Appearance", "Apariencia" },
                { "The Quick chips under the dial. Click a length to change it.",
                    "Los chips rápidos bajo el dial. Haz clic en una duración para cambiarla." },
                { "The two timed choices in the keep-awake menu, in minutes.",
                    "Las dos opciones con tiempo del menú de mantener despierto, en minutos." },
                // Main page sections.
                { "When time’s up", "Cuando se acaba el tiempo" },
                { "Bexo", "Bexo" },
                { "Menu bar", "Barra de menús" },
                { "More", "Más" },
                // Pomodoro.
                { "Focus minutes", "Minutos de enfoque" },
                { "Focus", "Enfoque" },
                { "Break minutes", "Minutos de descanso" },
                { "Break", "Descanso" },
                { "Long break minutes", "Minutos de descanso largo" },
                { "Long break", "Descanso largo" },
                { "Focus blocks", "Bloques" },
                { "Keep going on its own", "Seguir solo" },
                { "Breaks and focus rounds start by themselves.",
                    "Los descansos y las rondas de enfoque empiezan solos." },
                // When time's up.
                { "Alarm sound", "Sonido de alarma" },
                { "Volume & focus sound", "Volumen y sonido en concentración" },
                { "Notifications", "Notificaciones" },
                { "Blocked in System Settings. Click to open them.",
                    "Bloqueadas en los ajustes del sistema. Haz clic para abrirlos." },
                { "A banner when a timer ends.", "Un aviso cuando termina un temporizador." },
                { "Break screen", "Pantalla de descanso" },
                { "Fills the screen when a break starts.", "Llena la pantalla cuando empieza un descanso." },
                { "Time’s up in the notch", "Fin del tiempo en la muesca" },
                { "The notch opens for a few seconds instead of the break screen.",
                    "La muesca se abre unos segundos en lugar de la pantalla de descanso." },
                // Bexo.
                { "Show Bexo", "Mostrar a Bexo" },
                { "Bexo joins you on break and time’s up screens.",
                    "Bexo te acompaña en las pantallas de descanso y de fin del tiempo." },
                { "Bexo talks", "Bexo habla" },
                { "A short line from Bexo at each break.", "Una frase corta de Bexo en cada descanso." },
                // Menu bar.
                { "Show in the menu bar", "Mostrar en la barra de menús" },
                { "Icon", "Icono" },
                { "Time left", "Tiempo restante" },
                { "Running timer shows in", "El temporizador en marcha se ve en" },
                { "The notch, or a small pill you can drag anywhere.",
                    "La muesca o una pequeña píldora que puedes arrastrar." },
                { "Notch", "Muesca" },
                { "Floating pill", "Píldora flotante" },
                { "Floating timer", "Temporizador flotante" },
                { "A small pill above your windows. Drag it anywhere.",
                    "Una pequeña píldora sobre tus ventanas. Arrástrala donde quieras." },
                { "Rope", "Cuerda" },
                { "Pull the menu bar icon down to set a timer.",
                    "Tira del icono de la barra hacia abajo para poner un temporizador." },
                { "Ask before starting", "Preguntar antes de empezar" },
                { "After a pull, confirm the time before it starts.",
                    "Tras tirar, confirma el tiempo antes de que empiece." },
                { "Rope sound", "Sonido de la cuerda" },
                { "A soft tick as you pull. The alarm is set above.",
                    "Un tic suave al tirar. La alarma se ajusta arriba." },
                // General.
                { "Haptics", "Háptica" },
                { "Small trackpad taps as you turn dials and pull the rope.",
                    "Pequeños toques del panel táctil al girar diales y tirar de la cuerda." },
                { "Open at login", "Abrir al iniciar sesión" },
                { "Bexo is in the menu bar when your Mac starts.",
                    "Bexo está en la barra de menús cuando arranca tu equipo." },
                { "Start typed timers right away", "Empezar al momento los temporizadores escritos" },
                { "Typing or saying a time starts it without pressing Start.",
                    "Escribir o decir un tiempo lo empieza sin pulsar Empezar." },
                { "Show running timers in", "Mostrar los temporizadores en marcha en" },
                { "Synced timers show in one place: this Mac’s notch, or a Live Activity on your iPhone.",
                    "Los temporizadores sincronizados se ven en un sitio: la muesca de este equipo o una "
                    "actividad en vivo en tu iPhone." },
                // More.
                { "Water & eye reminders", "Recordatorios de agua y vista" },
                { "Keep awake times", "Tiempos de mantener despierto" },
                { "About & updates", "Acerca de y actualizaciones" },
                { "Replay intro", "Repetir la introducción" },
                { "Off", "Desactivado" },
                { "On", "Activado" },
                { "Every %@ / %@ min", "Cada %@ / %@ min" },
                { "Quit Bexo", "Salir de Bexo" },
                // Sound page.
                { "Alarm", "Alarma" },
                { "Volume", "Volumen" },
                { "Alarm volume", "Volumen de la alarma" },
                { "%lld percent", "%lld por ciento" },
                { "Stop ringing after", "Dejar de sonar tras" },
                { "Time’s up stays on screen until you close it.",
                    "El fin del tiempo sigue en pantalla hasta que lo cierres." },
                { "%lld min", "%lld min" },
                { "Never", "Nunca" },
                { "1 minute", "1 minuto" },
                { "5 minutes", "5 minutos" },
                { "15 minutes", "15 minutos" },
                { "During a Focus mode", "Durante un modo de concentración" },
                { "When a timer ends", "Cuando termina un temporizador" },
                { "What the alarm does while Do Not Disturb or another Focus is on.",
                    "Lo que hace la alarma con No molestar u otro modo de concentración activo." },
                { "Bexo can't see Focus yet. ", "Bexo aún no ve el modo de concentración. " },
                { "Allow", "Permitir" },
                // The Focus sounds ("Ring" keeps sounding during a Focus).
                { "Ring", "Sonar" },
                { "Play once", "Una vez" },
                { "Silent", "Silencio" },
                { "Turn on Bexo in Focus › Focus status. ", "Activa Bexo en Concentración › Estado. " },
                { "Open", "Abrir" },
                // Notifications tile.
                { "Blocked in System Settings", "Bloqueadas en los ajustes del sistema" },
                { "Get a notification when a timer ends.", "Recibe una notificación cuando termina un temporizador." },
                { "Notifications, Off, blocked in System Settings",
                    "Notificaciones, desactivadas, bloqueadas en los ajustes del sistema" },
            });
    });
}

} // namespace

std::string settingsText(std::string_view english)
{
    registerSpanish();
    return popoverText(english);
}

std::string settingsText(std::string_view english, std::initializer_list<std::string> values)
{
    registerSpanish();
    return popoverText(english, values);
}

} // namespace bexo
