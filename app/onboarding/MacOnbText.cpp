/*
 * Translates the onboarding texts between English and Spanish and fills numbers into them. The
 * English wording is itself the key: t looks it up in a map built from pairs(), then falls back to
 * MacText, and format translates first and fills the %d places afterwards. The list and the map
 * are each built on first use and not changed after that.
 */
#include "app/onboarding/MacOnbText.h"

#include <unordered_map>

#include "app/text/MacText.h"

namespace bexo {

namespace {

const std::unordered_map<std::string, std::string>& spanish()
{
    // A function-local static: built once, safely, on first use.
    static const std::unordered_map<std::string, std::string> table(
        MacOnbText::pairs().begin(), MacOnbText::pairs().end());
    return table;
}

} // namespace

const std::vector<std::pair<std::string, std::string>>& MacOnbText::pairs()
{
    static const std::vector<std::pair<std::string, std::string>> list {
        { "Skip", "Saltar" },
        { "Next", "Siguiente" },
        { "Back", "Atrás" },
        { "Save my goal", "Guardar objetivo" },
        { "Start a Pomodoro", "Empezar un Pomodoro" },
        { "Not now", "Ahora no" },
        { "Step %d of %d", "Paso %d de %d" },
        { "Hi. I\u2019m Bexo.", "Hola. Soy Bexo." },
        { "I keep time from your panel: Pomodoros, timers, and the small stuff in between.",
            "Llevo el tiempo desde tu panel: Pomodoros, temporizadores y las cositas de en medio." },
        { "How long can you really focus?", "¿Cuánto puedes concentrarte de verdad?" },
        { "Be honest. You can change it any time.", "Sé sincero. Puedes cambiarlo cuando quieras." },
        { "%d min focus, %d min break, %d rounds, then a long break.",
            "%d min de foco, %d min de descanso, %d rondas y luego un descanso largo." },
        { "A thought just walked in.", "Se te acaba de colar una idea." },
        { "Don\u2019t chase it. Park it, I\u2019ll keep it for later.", "No la persigas. Apárcala, yo te la guardo." },
        { "\u201CEmail Teo about Friday\u201D", "\u201CEscribir a Teo lo del viernes\u201D" },
        { "It\u2019s under the timer while you focus. Return parks it, the timer keeps going, and it waits in the "
          "Journal.",
            "Está bajo el temporizador mientras te concentras. Intro la aparca, el tiempo sigue y te espera en el "
            "Diario." },
        { "That was focus. This is rest.", "Eso era foco. Esto es descanso." },
        { "When a break starts, I cover the screen so you step away. Need longer? +5 min.",
            "Cuando empieza un descanso, tapo la pantalla para que te levantes. ¿Necesitas más? +5 min." },
        { "Break screen", "Pantalla de descanso" },
        { "Covers the screen on breaks. Esc gets you out.", "Tapa la pantalla en los descansos. Esc te saca." },
        { "Busy? Just say it.", "¿Con prisa? Dilo y ya." },
        { "Type or speak a sentence. I\u2019ll turn it into timers, in order.",
            "Escribe o di una frase. La convierto en temporizadores, en orden." },
        { "tea 3 and pasta 11", "té 3 y pasta 11" },
        { "focus 25 then break 5", "foco 25 y luego descanso 5" },
        { "eggs 10 while toast 3", "huevos 10 mientras tostadas 3" },
        { "\u201Cand\u201D or \u201Cwhile\u201D runs them together, \u201Cthen\u201D waits. Or press Ctrl+Alt+V and say it.",
            "\u201Cy\u201D o \u201Cmientras\u201D los lanza a la vez, \u201Cluego\u201D espera. O pulsa Ctrl+Alt+V y dilo." },
        { "How much water today?", "¿Cuánta agua hoy?" },
        { "What do you drink from?", "¿En qué bebes?" },
        { "Glasses", "Vasos" },
        { "A bottle", "Una botella" },
        { "bottle", "botella" },
        { "bottles", "botellas" },
        { "glasses", "vasos" },
        { "a day", "al día" },
        { "Little nudges.", "Pequeños avisos." },
        { "Water and eye reminders. Gentle, and easy to snooze.",
            "Avisos de agua y de vista. Suaves y fáciles de posponer." },
        { "Water reminder", "Aviso de agua" },
        { "Rest your eyes", "Descansa la vista" },
        { "Look far away for 20 seconds", "Mira lejos durante 20 segundos" },
        { "Almost set.", "Casi listo." },
        { "A couple of small yeses. Each one says why.", "Un par de síes pequeños. Cada uno dice por qué." },
        { "Notifications", "Notificaciones" },
        { "Notifications are on", "Las notificaciones están activadas" },
        { "Notifications are off", "Las notificaciones están desactivadas" },
        { "So I can ring when time\u2019s up, even when I\u2019m closed.",
            "Para avisarte cuando se acabe el tiempo, aunque esté cerrada." },
        { "Allow", "Permitir" },
        { "Open Settings", "Abrir Ajustes" },
        { "Open Bexo at login", "Abrir Bexo al iniciar sesión" },
        { "Show Bexo", "Mostrar a Bexo" },
        { "On breaks, at Time\u2019s up and when you hit a streak.",
            "En los descansos, al acabar el tiempo y cuando haces racha." },
        { "You\u2019re set.", "Ya estás." },
        { "Everything here lives in Settings. Change it whenever.",
            "Todo esto está en Ajustes. Cámbialo cuando quieras." },
        { "Focus", "Foco" },
        { "%d min", "%d min" },
        { "Water goal", "Objetivo de agua" },
        { "%d glasses", "%d vasos" },
        { "Reminders", "Avisos" },
        { "Eyes", "Vista" },
        { "Off", "No" },
    };
    return list;
}

std::string MacOnbText::t(std::string_view english)
{
    // The language is asked for on each call, so a change of language shows the next time a text
    // is fetched.
    return t(english, TextTables::currentLanguage());
}

std::string MacOnbText::t(std::string_view english, TextLanguage language)
{
    // For a language other than Spanish the key is already the text to show, so no table is
    // consulted.
    if (language != TextLanguage::spanish) return std::string(english);
    const auto& table = spanish();
    // The map is keyed by std::string and its default hash takes no string_view, hence the copy.
    const auto found = table.find(std::string(english));
    if (found != table.end()) return found->second;
    // Texts not listed here are left to MacText, so wording shared with the rest of the app need
    // not be repeated in pairs().
    return MacText::t(english, language);
}

std::string MacOnbText::format(std::string_view english, std::initializer_list<int> values)
{
    return format(english, values, TextTables::currentLanguage());
}

std::string MacOnbText::format(std::string_view english, std::initializer_list<int> values, TextLanguage language)
{
    // Translation has to come first: the tables hold the pattern with its %d, so a text already
    // filled in, such as "Step 2 of 7", would not be found.
    return fillIntegers(t(english, language), values);
}

std::string fillIntegers(std::string_view format, std::initializer_list<int> values)
{
    // Builds the result in one pass. "Paso %d de %d" with 2 and 7 copies "Paso ", puts 2, copies "
    // de " and puts 7, giving "Paso 2 de 7". Accented letters are copied byte by byte, which is
    // sound because no byte of a longer UTF-8 character equals '%'.
    std::string out;
    auto next = values.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        // The length is checked before the next character is read, so a '%' at the very end is
        // copied as it is. Once the values run out, further %d places stay in the text as written;
        // values left over are ignored.
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 'd' && next != values.end()) {
            out += std::to_string(*next++);
            // Steps over the 'd'; the loop's own increment then moves past it to the next
            // character.
            ++i;
            continue;
        }
        out += format[i];
    }
    return out;
}

} // namespace bexo
