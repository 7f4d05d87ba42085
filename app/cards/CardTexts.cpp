#include "app/cards/CardTexts.h"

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
                // Time's-up card.
                { "Time's up", "Se acabó el tiempo" },
                { "Time's up.", "Se acabó el tiempo." },
                { "Focus block done. Break next.", "Bloque de foco hecho. Ahora, descanso." },
                { "Break's over. Back to it.", "Se acabó el descanso. A ello." },
                { "Continue", "Continuar" },
                // The same word as the time's-up notification's action.
                { "Stop", "Detener" },
                { "+5 min", "+5 min" },
                { "Five more minutes", "Cinco minutos más" },
                // Pomodoro lines.
                { "Focus · %lld of %lld", "Foco · %lld de %lld" },
                { "Break · %lld of %lld done", "Descanso · %lld de %lld hechos" },
                { "Long break", "Descanso largo" },
                { "Set done", "Serie hecha" },
                { "Pomodoro %lld of %lld", "Pomodoro %lld de %lld" },
                // Live card.
                { "Idle", "En espera" },
                { "Live", "En marcha" },
                { "Pause", "Pausa" },
                { "Done", "Hecho" },
                { "Next", "Siguiente" },
                { "Resume", "Reanudar" },
                { "Reset", "Reiniciar" },
                { "Skip", "Saltar" },
                { "Take a break.", "Tómate un descanso." },
                { "Long break. Unclench.", "Descanso largo. Suelta." },
                { "Type a time, like 25m or 1:30", "Escribe un tiempo, como 25m o 1:30" },
                { "Type or say a timer", "Escribe o di un temporizador" },
                { "Timer length, editable", "Duración del temporizador, editable" },
                { "Dictated timers, editable", "Temporizadores dictados, editables" },
                // Help and microphone buttons.
                { "How to schedule timers", "Cómo programar temporizadores" },
                { "Stop listening", "Dejar de escuchar" },
                { "Say your timers", "Di tus temporizadores" },
                { "Dictate timers", "Dictar temporizadores" },
                { "Stop dictation", "Parar el dictado" },
                { "Didn't catch that", "No lo entendí" },
                { "Dictate timers (%@)", "Dictar temporizadores (%@)" },
                // Other-timer rows.
                { "Timer %lld", "Temporizador %lld" },
                { "Paused", "En pausa" },
                { "after %@", "después de %@" },
                { "%@ · after %@", "%@ · después de %@" },
                { "Remove from queue", "Quitar de la cola" },
                { "Show on top", "Mostrar arriba" },
                // Running card.
                { "Timer", "Temporizador" },
                { "Ends %@", "Termina a las %@" },
                { "%lld minutes %lld seconds left", "Quedan %lld minutos %lld segundos" },
                { "Focus block %lld of %lld", "Bloque de foco %lld de %lld" },
                { "Start this phase over", "Empezar esta fase de nuevo" },
                { "Start this timer over", "Empezar este temporizador de nuevo" },
                // Idle Pomodoro view.
                { "%lld min in all", "%lld min en total" },
                { "Done by %@", "Acabas a las %@" },
                { "Pomodoro: %lld minutes focus, %lld minutes break, %lld minutes long break, %lld rounds",
                    "Pomodoro: %lld minutos de foco, %lld de descanso, %lld de descanso largo, %lld rondas" },
                { "Change Pomodoro lengths", "Cambiar las duraciones del Pomodoro" },
                { "Just once", "Solo una vez" },
                { "Mode", "Modo" },
                { "Start Pomodoro", "Empezar Pomodoro" },
                { "Length", "Duración" },
                { "min", "min" },
                // Sentence preview and presets.
                { "Reading…", "Leyendo…" },
                { "Return starts %@", "Intro empieza %@" },
                { "Return starts %@ · %@ next", "Intro empieza %@ · %@ después" },
                { "%lld hours", "%lld horas" },
                { "%lld minutes", "%lld minutos" },
                { "%lld seconds", "%lld segundos" },
                { "%@, %@", "%@, %@" },
                { "Quick", "Rápidos" },
                { "Set to current time", "Usar el tiempo actual" },
                { "Edit…", "Editar…" },
                { "Preset length, editable", "Duración del atajo, editable" },
            });
    });
}

} // namespace

std::string cardText(std::string_view english)
{
    registerSpanish();
    return localized(english);
}

std::string cardText(std::string_view english, std::initializer_list<std::string> values)
{
    return fillPlaceholders(cardText(english), values);
}

} // namespace bexo
