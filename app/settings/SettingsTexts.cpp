#include "app/settings/SettingsTexts.h"

#include <mutex>

#include "app/popover/PopoverTexts.h"
#include "app/settings/DetailPageTexts.h"
#include "app/settings/SyncSettingsTexts.h"
#include "core/text/TextLookup.h"

namespace bexo {

namespace {

void registerSpanish()
{
    registerDetailPageTexts();
    registerSyncSettingsTexts();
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
                { "Panel", "Panel" },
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
                { "Volume & Do Not Disturb", "Volumen y No molestar" },
                { "Notifications", "Notificaciones" },
                { "Blocked in your desktop’s settings. Click to open them.",
                    "Bloqueadas en los ajustes del escritorio. Haz clic para abrirlos." },
                { "Blocked in your desktop’s notification settings.",
                    "Bloqueadas en los ajustes de notificaciones del escritorio." },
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
                { "Show in the panel", "Mostrar en el panel" },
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
                { "Pull the panel icon down to set a timer.",
                    "Tira del icono del panel hacia abajo para poner un temporizador." },
                { "Ask before starting", "Preguntar antes de empezar" },
                { "After a pull, confirm the time before it starts.",
                    "Tras tirar, confirma el tiempo antes de que empiece." },
                { "Rope sound", "Sonido de la cuerda" },
                { "A soft tick as you pull. The alarm is set above.",
                    "Un tic suave al tirar. La alarma se ajusta arriba." },
                // General.
                { "Haptics", "Háptica" },
                { "Small taps you feel as you turn dials and pull the rope.",
                    "Pequeños toques al girar diales y tirar de la cuerda." },
                { "Open at login", "Abrir al iniciar sesión" },
                { "Bexo is in the panel when your computer starts.",
                    "Bexo está en el panel cuando arranca tu equipo." },
                { "Start typed timers right away", "Empezar al momento los temporizadores escritos" },
                { "Typing or saying a time starts it without pressing Start.",
                    "Escribir o decir un tiempo lo empieza sin pulsar Empezar." },
                { "Show running timers in", "Mostrar los temporizadores en marcha en" },
                { "Synced timers show in one place: the notch, or your phone’s lock screen.",
                    "Los temporizadores sincronizados se ven en un sitio: la muesca o la pantalla de bloqueo de tu "
                    "teléfono." },
                // More.
                { "Water & eye reminders", "Recordatorios de agua y vista" },
                { "Keep awake times", "Tiempos de mantener despierto" },
                { "About & updates", "Acerca de y actualizaciones" },
                { "Your package manager keeps Bexo up to date.", "Tu gestor de paquetes mantiene Bexo al día." },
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
                { "During Do Not Disturb", "Con No molestar" },
                { "When a timer ends", "Cuando termina un temporizador" },
                { "What the alarm does while Do Not Disturb is on.",
                    "Lo que hace la alarma mientras No molestar está activo." },
                { "Bexo can't see Do Not Disturb yet. ", "Bexo aún no ve No molestar. " },
                { "Allow", "Permitir" },
                // The Focus sounds ("Ring" keeps sounding during a Focus).
                { "Ring", "Sonar" },
                { "Play once", "Una vez" },
                { "Silent", "Silencio" },
                { "Bexo can't read Do Not Disturb here. ", "Bexo no puede leer No molestar aquí. " },
                { "Bexo can't read Do Not Disturb here. It is in your desktop’s notification settings.",
                    "Bexo no puede leer No molestar aquí. Está en los ajustes de notificaciones del escritorio." },
                { "Open settings", "Abrir ajustes" },
                { "Open", "Abrir" },
                // Notifications tile.
                { "Blocked in your desktop’s settings", "Bloqueadas en los ajustes del escritorio" },
                { "Get a notification when a timer ends.", "Recibe una notificación cuando termina un temporizador." },
                { "Notifications, Off, blocked in your desktop’s settings",
                    "Notificaciones, desactivadas, bloqueadas en los ajustes del escritorio" },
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
