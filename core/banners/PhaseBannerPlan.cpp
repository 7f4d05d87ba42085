/*
 * Turns the coming phase ends of a running Pomodoro, or the single end of a plain timer, into
 * worded banner notes in English or Spanish. The Pomodoro path asks PomodoroSchedule for the ends,
 * drops those not later than `now`, and words the rest by the phase that ended and the one that
 * follows. Nothing is kept between calls. An identifier is built from the run id and a phase
 * index, so planning the same run again names the same phase alike.
 */
#include "core/banners/PhaseBannerPlan.h"

#include <limits>
#include <memory>

#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include "core/banners/PhaseBannerGate.h"
#include "core/foundation/Rounding.h"
#include "core/timer/PomodoroSchedule.h"

namespace bexo {

namespace {

constexpr const char* kDot = " \u00B7 ";

// Looks at the first two letters alone, so "es" and "es-MX" both count; an empty or one-letter
// code simply fails the comparison and means English.
bool spanish(std::string_view language)
{
    return language.substr(0, 2) == "es";
}

// 2r - 1 and 2r - 2 without overflow for rounds read from elsewhere.
std::int64_t twice(std::int64_t value)
{
    constexpr auto half = std::numeric_limits<std::int64_t>::max() / 2;
    constexpr auto lowHalf = std::numeric_limits<std::int64_t>::min() / 2;
    // Past half the range the result is pinned to the limit, because signed overflow is undefined
    // in C++.
    if (value > half) return std::numeric_limits<std::int64_t>::max();
    if (value < lowHalf) return std::numeric_limits<std::int64_t>::min();
    return 2 * value;
}

// `step` must not be negative, or the limit check itself would overflow; noteFor passes 1 or 2.
std::int64_t minus(std::int64_t value, std::int64_t step)
{
    return value < std::numeric_limits<std::int64_t>::min() + step ? std::numeric_limits<std::int64_t>::min()
                                                                   : value - step;
}

std::int64_t plusOne(std::int64_t value)
{
    return value == std::numeric_limits<std::int64_t>::max() ? value : value + 1;
}

PhaseBannerNote noteFor(const PomodoroUpcomingEnd& end, const Uuid& runID, const PomodoroLengths& lengths, bool es,
    std::string_view timeZoneID)
{
    const std::int64_t rounds = lengths.rounds;
    const std::string R = std::to_string(rounds);
    PhaseBannerNote note;
    note.fire = end.fire;
    if (end.completesPomodoro()) {
        note.title = es ? "Pomodoro listo" : "Pomodoro done";
        if (rounds == 1)
            note.body = es ? "1 bloque de foco hecho" : "1 focus block done";
        else
            note.body = R + (es ? " bloques de foco hechos" : " focus blocks done");
        // The closing note takes the index of the last round's break: 4 rounds give 2 * 4 - 1 = 7.
        note.phaseIndex = minus(twice(rounds), 1);
    } else {
        if (end.next == PomodoroPhase::work) {
            // A short break carries the number of the focus round before it, so the focus after it
            // is one higher: when the break of round 2 of 4 ends, the text is "Focus 3 of 4".
            const std::int64_t focusRound = end.ended == PomodoroPhase::shortBreak ? plusOne(end.round) : end.round;
            const std::string length = PhaseBannerPlan::lengthText(lengths.work);
            note.title = es ? "De vuelta al foco" : "Back to focus";
            note.body = (es ? "Foco " : "Focus ") + std::to_string(focusRound) + (es ? " de " : " of ") + R + kDot
                + length;
        } else if (end.next == PomodoroPhase::shortBreak) {
            const std::string length = PhaseBannerPlan::lengthText(lengths.shortBreak);
            // The break begins when this banner fires, so focus resumes one break length later: an
            // end at 3:00 PM with a 5 minute break reads 3:05 PM.
            const std::string resumes
                = PhaseBannerPlan::clock(end.fire + lengths.shortBreak, es ? "es" : "en", timeZoneID);
            note.title = es ? "Hora de descanso" : "Break time";
            note.body = es ? "Descanso de " + length + kDot + "el foco vuelve a las " + resumes
                           : length + " break" + kDot + "Focus resumes at " + resumes;
        } else {
            note.title = es ? "Descanso largo" : "Long break";
            note.body = PhaseBannerPlan::lengthText(lengths.longBreak) + kDot + (es ? "buen trabajo" : "nice work");
        }
        const bool breakEnded = end.ended != PomodoroPhase::work;
        // The index names the phase that ended, counted from 0: focus of round 1 is 0, its break
        // is 1, focus of round 2 is 2.
        note.phaseIndex = minus(twice(end.round), breakEnded ? 1 : 2);
    }
    note.identifier = PhaseBannerGate::identifier(runID, note.phaseIndex);
    return note;
}

} // namespace

std::string PhaseBannerPlan::lengthText(double seconds)
{
    const auto minutes = roundedInteger<std::int64_t>(seconds / 60.0);
    // 90 seconds is 1.5 and reads "2 min"; 20 seconds rounds to 0 and is raised to "1 min".
    return std::to_string(minutes < 1 ? 1 : minutes) + " min";
}

std::string PhaseBannerPlan::clock(Instant date, std::string_view language, std::string_view timeZoneID)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(spanish(language) ? "es_MX" : "en_US");
    icu::SimpleDateFormat format(icu::UnicodeString("h:mm a"), locale, status);
    if (U_FAILURE(status)) return {};
    // The formatter takes ownership of the new zone, so it must not be deleted here. The id goes
    // in with its size, since a string_view need not end in a null.
    format.adoptTimeZone(icu::TimeZone::createTimeZone(
        icu::UnicodeString::fromUTF8(icu::StringPiece(timeZoneID.data(), static_cast<int32_t>(timeZoneID.size())))));
    icu::UnicodeString text;
    // ICU counts dates in milliseconds since 1970.
    format.format(date.secondsSince1970() * 1000.0, text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

std::vector<PhaseBannerNote> PhaseBannerPlan::notes(const Uuid& runID, PomodoroPhase phase, std::int64_t round,
    Instant phaseEnd, const PomodoroLengths& lengths, std::string_view language, bool running, Instant now,
    std::string_view timeZoneID)
{
    std::vector<PhaseBannerNote> notes;
    if (!running) return notes;
    const bool es = spanish(language);
    // An end exactly at `now` is left out. Skipping does not renumber the others, because the
    // index comes from round and phase, not from the place in the list.
    for (const auto& end : PomodoroSchedule::upcomingEnds(phase, round, phaseEnd, lengths, endLimit))
        if (end.fire > now) notes.push_back(noteFor(end, runID, lengths, es, timeZoneID));
    return notes;
}

std::optional<PhaseBannerNote> PhaseBannerPlan::plain(const Uuid& runID, Instant fire, std::string_view language,
    bool running, Instant now, const std::optional<std::string>& label)
{
    if (!running || !(fire > now)) return std::nullopt;
    const bool es = spanish(language);
    // An empty label counts as no label, so the body still names something.
    const std::string name = label && !label->empty() ? *label : (es ? "Temporizador" : "Timer");
    PhaseBannerNote note;
    note.identifier = PhaseBannerGate::identifier(runID, 0);
    note.phaseIndex = 0;
    note.fire = fire;
    note.title = es ? "\u00A1Se acab\u00F3 el tiempo!" : "Time's up";
    note.body = name + (es ? " termin\u00F3" : " finished");
    return note;
}

} // namespace bexo
