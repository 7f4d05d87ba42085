#include "app/popover/HomeTexts.h"

#include <mutex>

#include "core/text/TextLookup.h"

namespace bexo {

namespace {

void registerSpanish()
{
    static std::once_flag once;
    std::call_once(once, [] {
        TextTables::add(TextLanguage::spanish,
            {
                { "Other timers", "Otros temporizadores" },
                { "New timer", "Nuevo temporizador" },
                { "Start", "Empezar" },
                { "Start Pomodoro", "Empezar Pomodoro" },
                { "Undo", "Deshacer" },
                { "Couldn't read that", "No pude leer eso" },
                { "Bexo needs microphone and speech recognition access.",
                    "Bexo necesita acceso al micrófono y al reconocimiento de voz." },
                { "Downloading language…", "Descargando el idioma…" },
                { "Bexo can't listen in this language.", "Bexo no puede escuchar en este idioma." },
                { "Bexo couldn't listen. Try the mic again.", "Bexo no pudo escuchar. Prueba el micrófono otra vez." },
                { "Open Settings", "Abrir Ajustes" },
                { "Check the input in your desktop\u2019s sound settings.",
                    "Revisa la entrada en los ajustes de sonido del escritorio." },
                { "Dismiss", "Descartar" },
            });
    });
}

} // namespace

std::string homeText(std::string_view english)
{
    registerSpanish();
    return TextTables::lookup(english, TextTables::currentLanguage());
}

} // namespace bexo
