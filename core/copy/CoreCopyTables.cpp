/*
 * Holds the English and Spanish wording of the core's texts and of the accent titles, and builds
 * lookup tables from it. The wording sits in two constant lists of entries; a request for a
 * language walks one list and pairs each key with the text of that language. A new table is built
 * on each call, so the caller may change its copy without touching the lists.
 */
#include "core/copy/CoreCopyTables.h"

#include <array>
#include <string_view>

namespace bexo {

namespace {

// One text in both languages. The views point at string literals, which live as long as the
// program, so an entry owns nothing.
struct Entry {
    // What callers look up. It must match their text exactly, and it appears only once in its
    // list.
    std::string_view key;
    // Differs from the key where the key alone cannot serve as the shown text: "WATER" reads
    // "Water", and "{n}-day streak (one day)" reads "{n}-day streak".
    std::string_view english;
    // Keeps the placeholders of the English text, such as {m} and {p}. A separate key is needed
    // where Spanish inflects and English does not: 1 gives "Racha de 1 día", 3 gives "Racha de 3
    // días".
    std::string_view spanish;
};

// English equal to the key unless it says otherwise.
constexpr Entry same(std::string_view key, std::string_view spanish)
{
    return { key, key, spanish };
}

// The mascot speaks of itself in the feminine in Spanish.
constexpr std::array coreEntries {
    // Mascot lines.
    same("I've counted the ceiling twice.", "Ya conté el techo dos veces."),
    same("Is it break time? Yes? Finally.", "¿Ya toca descanso? ¿Sí? Por fin."),
    same("Wow. Focusing. Riveting.", "Vaya. Concentración. Apasionante."),
    same("Are we done yet? We just started.", "¿Ya terminamos? Si acabamos de empezar."),
    same("This is the longest 25 minutes ever.", "Son los 25 minutos más largos de la historia."),
    same("Told you you could do it.", "Te dije que podías."),
    same("Obviously. I'm a great coach.", "Obvio. Soy una gran entrenadora."),
    same("You're welcome, by the way.", "De nada, por cierto."),
    same("Another one? Easy.", "¿Otra? Fácil."),
    same("See? Focus is easy with me around.", "¿Ves? Concentrarse es fácil conmigo cerca."),
    same("Take your time. Or don't.", "Tómate tu tiempo. O no."),
    same("I'm not watching. Okay, I'm watching.", "No estoy mirando. Vale, sí estoy mirando."),
    same("I'll be here. Probably napping.", "Aquí estaré. Seguramente echando la siesta."),
    same("Cool. Another round. Sure.", "Genial. Otra ronda. Claro."),
    same("Break, focus, whatever. I'm here.", "Descanso, concentración, lo que sea. Aquí estoy."),
    same("Fine. Go rest. See if I care.", "Bien. Ve a descansar. A ver si me importa."),
    same("Hmph. Back to it, I guess.", "Hmpf. A trabajar, supongo."),
    same("Don't look at me. Look at your work.", "No me mires a mí. Mira tu trabajo."),
    same("I wanted the break first. Whatever.", "Yo quería el descanso primero. Da igual."),
    same("You skipped your break. Rude.", "Te saltaste el descanso. Qué grosería."),
    // Journal.
    same("Journal", "Diario"),
    same("Achievements", "Logros"),
    same("Stopped at {m} of {p} min", "Detenido en {m} de {p} min"),
    same("{n}-day streak", "Racha de {n} días"),
    Entry { "{n}-day streak (one day)", "{n}-day streak", "Racha de {n} día" },
    same("Pomodoro", "Pomodoro"),
    same("Timer", "Temporizador"),
    same("min", "min"),
    same("Back", "Atrás"),
    same("Earlier", "Antes"),
    same("Yesterday", "Ayer"),
    same("This week", "Esta semana"),
    same("Focused today", "Concentración de hoy"),
    same("Sessions", "Sesiones"),
    same("Nothing yet today.", "Nada todavía hoy."),
    same("Nothing yet. I'm bored.", "Nada todavía. Me aburro."),
    same("Finish a Pomodoro or a timer and it shows up here.",
        "Termina un Pomodoro o un temporizador y aparecerá aquí."),
    same("Finish a timer or a Pomodoro and it shows up here.",
        "Termina un temporizador o un Pomodoro y aparecerá aquí."),
    same("What are you working on?", "¿En qué estás trabajando?"),
    same("What did you get done?", "¿Qué lograste hacer?"),
    same("One line is enough", "Basta con una línea"),
    same("Optional", "Opcional"),
    same("Save", "Guardar"),
    same("Skip", "Omitir"),
    same("First Pomodoro", "Primer Pomodoro"),
    same("First thing", "Lo primero"),
    same("Three in a row", "Tres seguidos"),
    same("Ten in a week", "Diez en una semana"),
    same("Full week", "Semana completa"),
    same("Full water day", "Día de agua completo"),
    same("Three days in a row.", "Tres días seguidos."),
    same("I noticed. Don't get cocky.", "Me di cuenta. Que no se te suba."),
    // Water.
    Entry { "WATER", "Water", "Agua" },
    same("Eight glasses. I'm proud of you. A little.", "Ocho vasos. Estoy orgullosa de ti. Un poquito."),
    same("Zero. And here I am, parched.", "Cero. Y aquí estoy, sedienta."),
    same("Something's something. Still waiting.", "Algo es algo. Sigo esperando."),
    same("Going well. Don't wander off.", "Vas bien. No te distraigas."),
    same("One more. Just one.", "Uno más. Solo uno."),
    same("%@ for %@. Knew it.", "%@ de %@. Lo sabía."),
    same("one", "uno"),
    same("two", "dos"),
    same("three", "tres"),
    same("four", "cuatro"),
    same("five", "cinco"),
    same("six", "seis"),
    same("seven", "siete"),
    same("eight", "ocho"),
    same("nine", "nueve"),
    same("ten", "diez"),
    same("eleven", "once"),
    same("twelve", "doce"),
    same("thirteen", "trece"),
    same("fourteen", "catorce"),
    same("fifteen", "quince"),
    same("sixteen", "dieciséis"),
};

// The keys must stay equal to the titles returned by accentTitleKey; a title renamed there alone
// would no longer find its Spanish text here.
constexpr std::array designEntries {
    same("Lime", "Lima"),
    same("Cyan", "Cian"),
    same("Coral", "Coral"),
    same("Violet", "Violeta"),
};

// The list length is a template parameter, so lists of different sizes share this code and adding
// an entry needs no count to be updated.
template <std::size_t N> TextTables::Table tableOf(const std::array<Entry, N>& entries, TextLanguage language)
{
    TextTables::Table table;
    // Spanish is the only language tested for, so any other value takes the English column.
    for (const auto& entry : entries)
        table.emplace(entry.key, language == TextLanguage::spanish ? entry.spanish : entry.english);
    return table;
}

} // namespace

// English is filled in even where it equals the key, because a lookup in a named language reports
// none for a key its table lacks.
TextTables::Table coreCopyTable(TextLanguage language)
{
    return tableOf(coreEntries, language);
}

TextTables::Table designCopyTable(TextLanguage language)
{
    // The English titles are the keys themselves, so an empty table is enough for them.
    if (language != TextLanguage::spanish) return {};
    return tableOf(designEntries, language);
}

} // namespace bexo
