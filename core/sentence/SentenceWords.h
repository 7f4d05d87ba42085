/*
 * Holds fixed arrays of English and Spanish words and the functions that search them. A lookup
 * scans its table from the front and compares whole words byte for byte, so the caller must
 * normalise first: "Tres" is not found, "tres" is. Numbers are split into tables by language and
 * range, and the Spanish list up to 29 is joined from two of them so that the ones are written
 * once. SentenceReader copies several of these tables into sets and maps, so a change here reaches
 * both kinds of lookup.
 */
#pragma once
// The word tables of the rule reader, stored folded (lower case, no
// accents). They are constant; the readers look folded words up in them.

#include <array>
#include <optional>
#include <string_view>

#include "core/sentence/SentenceUnit.h"

namespace bexo::sentence {

// The view points at a string literal, which lives as long as the program, so entries can be
// copied freely.
struct NumberWord {
    std::string_view word;
    int value = 0;
};

struct UnitName {
    std::string_view word;
    SentenceUnit unit;
};

// The count in the type must match the rows. One row too many does not compile; one too few leaves
// an entry with an empty word, which an empty lookup would match as seconds.
inline constexpr std::array<UnitName, 22> kUnitWords { {
    { "s", SentenceUnit::seconds },
    { "sec", SentenceUnit::seconds },
    { "secs", SentenceUnit::seconds },
    { "second", SentenceUnit::seconds },
    { "seconds", SentenceUnit::seconds },
    { "seg", SentenceUnit::seconds },
    { "segundo", SentenceUnit::seconds },
    { "segundos", SentenceUnit::seconds },
    { "m", SentenceUnit::minutes },
    { "min", SentenceUnit::minutes },
    { "mins", SentenceUnit::minutes },
    { "minute", SentenceUnit::minutes },
    { "minutes", SentenceUnit::minutes },
    { "minuto", SentenceUnit::minutes },
    { "minutos", SentenceUnit::minutes },
    { "h", SentenceUnit::hours },
    { "hr", SentenceUnit::hours },
    { "hrs", SentenceUnit::hours },
    { "hour", SentenceUnit::hours },
    { "hours", SentenceUnit::hours },
    { "hora", SentenceUnit::hours },
    { "horas", SentenceUnit::hours },
} };

// Spanish ones.
inline constexpr std::array<NumberWord, 11> kOnesNumbers { {
    { "un", 1 },
    { "uno", 1 },
    { "una", 1 },
    { "dos", 2 },
    { "tres", 3 },
    { "cuatro", 4 },
    { "cinco", 5 },
    { "seis", 6 },
    { "siete", 7 },
    { "ocho", 8 },
    { "nueve", 9 },
} };

// Spanish tens from thirty.
inline constexpr std::array<NumberWord, 7> kTenNumbers { {
    { "treinta", 30 },
    { "cuarenta", 40 },
    { "cincuenta", 50 },
    { "sesenta", 60 },
    { "setenta", 70 },
    { "ochenta", 80 },
    { "noventa", 90 },
} };

// Spanish ten to twenty-nine.
inline constexpr std::array<NumberWord, 21> kSpanishTeens { {
    { "diez", 10 },
    { "once", 11 },
    { "doce", 12 },
    { "trece", 13 },
    { "catorce", 14 },
    { "quince", 15 },
    { "dieciseis", 16 },
    { "diecisiete", 17 },
    { "dieciocho", 18 },
    { "diecinueve", 19 },
    { "veinte", 20 },
    { "veintiuno", 21 },
    { "veintiuna", 21 },
    { "veintidos", 22 },
    { "veintitres", 23 },
    { "veinticuatro", 24 },
    { "veinticinco", 25 },
    { "veintiseis", 26 },
    { "veintisiete", 27 },
    { "veintiocho", 28 },
    { "veintinueve", 29 },
} };

// Puts the rows of b after those of a, at compile time. With 11 ones and 21 teens, "un" is at 0,
// "nueve" at 10 and "diez" at 11.
template <std::size_t N, std::size_t M>
constexpr std::array<NumberWord, N + M> joined(const std::array<NumberWord, N>& a, const std::array<NumberWord, M>& b)
{
    std::array<NumberWord, N + M> out {};
    for (std::size_t i = 0; i < N; ++i) out[i] = a[i];
    for (std::size_t i = 0; i < M; ++i) out[N + i] = b[i];
    return out;
}

// The Spanish ones and ten to twenty-nine: 32 words.
inline constexpr auto kSpanishNumbers = joined(kOnesNumbers, kSpanishTeens);

// Runs through "twenty", so kEnglishTens starts at thirty. Unlike the Spanish tables, it has no
// single words for 21 to 29.
inline constexpr std::array<NumberWord, 20> kEnglishNumbers { {
    { "one", 1 },
    { "two", 2 },
    { "three", 3 },
    { "four", 4 },
    { "five", 5 },
    { "six", 6 },
    { "seven", 7 },
    { "eight", 8 },
    { "nine", 9 },
    { "ten", 10 },
    { "eleven", 11 },
    { "twelve", 12 },
    { "thirteen", 13 },
    { "fourteen", 14 },
    { "fifteen", 15 },
    { "sixteen", 16 },
    { "seventeen", 17 },
    { "eighteen", 18 },
    { "nineteen", 19 },
    { "twenty", 20 },
} };

// Kept apart from the numbers above, as kTenNumbers is for Spanish.
inline constexpr std::array<NumberWord, 7> kEnglishTens { {
    { "thirty", 30 },
    { "forty", 40 },
    { "fifty", 50 },
    { "sixty", 60 },
    { "seventy", 70 },
    { "eighty", 80 },
    { "ninety", 90 },
} };

// Words that are no part of a timer's name, lower case.
inline constexpr std::array<std::string_view, 43> kFillers {
    "in",
    "for",
    "at",
    "about",
    "of",
    "a",
    "an",
    "the",
    "set",
    "start",
    "put",
    "add",
    "make",
    "new",
    "timer",
    "timers",
    "two",
    "three",
    "four",
    "five",
    "pon",
    "poner",
    "ponme",
    "inicia",
    "empieza",
    "nuevo",
    "dos",
    "tres",
    "cuatro",
    "cinco",
    "un",
    "una",
    "de",
    "del",
    "para",
    "el",
    "la",
    "los",
    "las",
    "al",
    "por",
    "temporizador",
    "temporizadores",
};

// An absent word gives nullopt rather than 0, so a caller can test for presence without looking at
// the value.
template <std::size_t N>
constexpr std::optional<int> numberIn(const std::array<NumberWord, N>& table, std::string_view word)
{
    for (const auto& entry : table)
        if (entry.word == word) return entry.value;
    return std::nullopt;
}

// Only a whole word matches: "min" gives minutes, "mi" gives nullopt.
constexpr std::optional<SentenceUnit> unitOfFolded(std::string_view word)
{
    for (const auto& entry : kUnitWords)
        if (entry.word == word) return entry.unit;
    return std::nullopt;
}

// Words that mark a phrase as Spanish, for its decimal comma ("2,5 minutos").
inline constexpr std::array<std::string_view, 13> kSpanishMarkers {
    "seg", "segundo", "segundos", "minuto", "minutos", "hora", "horas",
    "y", "luego", "despues", "media", "cuarto", "cuartos",
};

// Tries the marker list first, then the Spanish numbers by presence alone. "doce" and "treinta"
// mark a phrase as Spanish; "once" does not, although kSpanishNumbers has it as 11.
constexpr bool isSpanishMarker(std::string_view folded)
{
    for (auto word : kSpanishMarkers)
        if (word == folded) return true;
    // "once" is an English word as well.
    return (folded != "once" && numberIn(kSpanishNumbers, folded)) || numberIn(kTenNumbers, folded);
}

// The word must be lower case already. Only some numbers are listed: "two" to "five" are fillers,
// "six" is not; "un" and "una" are, "uno" is not.
constexpr bool isFiller(std::string_view lowercased)
{
    for (auto filler : kFillers)
        if (filler == lowercased) return true;
    return false;
}

} // namespace bexo::sentence
