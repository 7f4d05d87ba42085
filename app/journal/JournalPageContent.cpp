/*
 * Turns journal entries, water counts and page state into the texts and numbers the journal page
 * draws. JournalPageState::look() picks the view, and the title and streak chip follow from it.
 * Words come from the core's copy by language, while weekday names and week letters come from ICU
 * through formatted(). The functions keep no state between calls: the current time, calendar,
 * locale and language are passed in wherever they matter, so one page should pass the same values
 * to all of them.
 */
#include "app/journal/JournalPageContent.h"

#include <algorithm>
#include <memory>

#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include "app/water/WaterRowContent.h"
#include "core/copy/CoreTexts.h"
#include "core/journal/JournalArtName.h"
#include "core/journal/JournalDay.h"
#include "core/journal/JournalMath.h"
#include "core/journal/JournalText.h"
#include "core/journal/center/JournalCenter.h"
#include "core/water/WaterAmount.h"

namespace bexo {

namespace {

std::string utf8(const icu::UnicodeString& text)
{
    std::string out;
    text.toUTF8String(out);
    return out;
}

// The date formatted by the locale's best pattern for `skeleton`, in the
// calendar's zone.
std::string formatted(Instant date, const Calendar& calendar, const std::string& locale, const char* skeleton)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale where(locale.c_str());
    // createInstance hands over ownership of the generator, so the unique_ptr frees it on every
    // return path.
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(where, status));
    // Each ICU step reports through the same status. A failure at any of them gives an empty
    // string, which callers show as an empty name or letter.
    if (U_FAILURE(status) || !generator) return {};
    const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString(skeleton), status);
    if (U_FAILURE(status)) return {};
    icu::SimpleDateFormat format(pattern, where, status);
    if (U_FAILURE(status)) return {};
    // The format takes ownership of the new zone. Without this call it would use the default time
    // zone, and an instant near midnight could get the name of the neighbouring day.
    format.adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(calendar.timeZoneID())));
    icu::UnicodeString out;
    format.format(static_cast<UDate>(date.millisecondsSince1970()), out);
    return utf8(out);
}

} // namespace

std::string journalCopy(std::string_view english, std::string_view language)
{
    return CoreTexts::line(english, language).value_or(std::string(english));
}

std::string journalCopy(TextInContext english, std::string_view language)
{
    return CoreTexts::line(english, language).value_or(std::string(english.english));
}

std::string journalLanguage(std::string_view locale)
{
    // The locale's own language code ("fr_FR" gives "fr"); the copy then
    // falls back to English, but dates and week letters follow it.
    std::string language = icu::Locale(std::string(locale).c_str()).getLanguage();
    // The "C" and "POSIX" locales arrive here as lower-case language codes although they name no
    // human language, so they are treated like an empty code.
    if (language.empty() || language == "c" || language == "posix") return "en";
    return language;
}

// Keeps the full system locale, region included, whenever it can. With English texts "fr_FR" stays
// "fr_FR", but "es_MX" becomes "en", because the app has Spanish texts and English was chosen over
// them. With Spanish texts "fr_FR" becomes "es".
std::string journalLocale(std::string_view systemLocale, TextLanguage textLanguage)
{
    const std::string system = journalLanguage(systemLocale);
    const std::string_view code = languageCode(textLanguage);
    if (system == code) return std::string(systemLocale);
    // English texts over a locale the app has no texts for keep that
    // locale's dates, as the rest of the app does.
    if (textLanguage == TextLanguage::english && system != languageCode(TextLanguage::spanish))
        return std::string(systemLocale);
    return std::string(code);
}

// The order of the tests is the stacking order of the views: achievements cover an earlier day,
// which covers the host's day. back() must peel them off in the same order.
JournalLook JournalPageState::look() const
{
    if (showAchievements) return JournalLook::achievements;
    if (dayKey) return JournalLook::earlierDay;
    if (openedDay) return JournalLook::hostDay;
    return JournalLook::today;
}

// Undoes one layer per call. With achievements open over an earlier day, the first call reveals
// that day, the second clears it and the third answers true. openedDay is left alone because it
// belongs to the host.
bool JournalPageState::back()
{
    if (showAchievements) {
        showAchievements = false;
        return false;
    }
    if (dayKey) {
        dayKey.reset();
        return false;
    }
    return true;
}

std::string weekdayName(Instant date, const Calendar& calendar, const std::string& locale)
{
    return formatted(date, calendar, locale, "EEEE");
}

std::string dayTitle(
    std::string_view key, Instant now, const Calendar& calendar, const std::string& locale, std::string_view language)
{
    const Instant yesterday = calendar.addingDays(now, -1);
    // Compares day keys rather than instants, so any time of day yesterday matches. This comes
    // before the key is parsed, and a key that gives no date is later shown as it stands.
    if (JournalDay::key(yesterday, calendar) == key) return journalCopy("Yesterday", language);
    const auto date = JournalDay::date(key, calendar);
    if (!date) return std::string(key);
    return weekdayName(*date, calendar, locale);
}

std::string journalTitle(const JournalPageState& state, Instant now, const Calendar& calendar,
    const std::string& locale, std::string_view language)
{
    switch (state.look()) {
    case JournalLook::achievements:
        return journalCopy("Achievements", language) + ".";
    case JournalLook::earlierDay:
        // look() answers earlierDay only when dayKey holds a value, and hostDay only when
        // openedDay does, so both dereferences rely on its tests.
        return dayTitle(*state.dayKey, now, calendar, locale, language);
    case JournalLook::hostDay:
        return dayTitle(*state.openedDay, now, calendar, locale, language);
    case JournalLook::today:
        break;
    }
    return journalCopy("Journal", language) + ".";
}

std::optional<std::string> streakChip(const JournalPageState& state, std::int64_t streak, std::string_view language)
{
    if (state.look() != JournalLook::today || streak < 1) return std::nullopt;
    return JournalText::streakLabel(streak, language);
}

TodayChoice todayChoice(bool journalHasEntries, bool todayHasEntries)
{
    // An empty journal wins over the second flag, which only matters once there is at least one
    // entry.
    if (!journalHasEntries) return TodayChoice::empty;
    return todayHasEntries ? TodayChoice::full : TodayChoice::nothingYet;
}

JournalRowContent journalRow(const JournalEntry& entry, std::string_view language)
{
    JournalRowContent row;
    const bool pomodoro = entry.kind == JournalKind::pomodoro;
    // Only a missing name gets the generic title; a name that is present but empty is kept.
    row.title = entry.name ? *entry.name : journalCopy(pomodoro ? "Pomodoro" : "Timer", language);
    // A written reflection takes the subtitle even if the Pomodoro was stopped early. A plain
    // timer that was stopped gets no stopped line.
    const bool reflected = entry.reflection && !entry.reflection->empty();
    if (reflected) {
        row.subtitle = *entry.reflection;
    } else if (pomodoro && entry.endReason == JournalEndReason::stoppedEarly) {
        row.subtitle = JournalText::stoppedLine(entry.durationSeconds, entry.plannedSeconds, language);
    }
    row.companion = entry.device == JournalDevice::companion;
    row.duration = JournalText::durationLabel(entry.durationSeconds);
    return row;
}

std::string earlierFigure(const std::vector<JournalEntry>& entries)
{
    // The test is on the number of sessions, not on the focus seconds, so a day with a session
    // goes to focusLabel however short its focus was.
    if (JournalMath::sessionCount(entries) < 1) return "\u2014";
    return JournalText::focusLabel(JournalMath::focusSeconds(entries));
}

std::string achievementTitle(JournalAchievementID id, std::string_view language)
{
    // There is no default case, so a compiler that checks enum switches can point out a new
    // achievement without a title.
    switch (id) {
    case JournalAchievementID::firstPomodoro:
        return journalCopy("First Pomodoro", language);
    case JournalAchievementID::threeInARow:
        return journalCopy("Three in a row", language);
    case JournalAchievementID::fullWeek:
        return journalCopy("Full week", language);
    case JournalAchievementID::fullWaterDay:
        return journalCopy("Full water day", language);
    case JournalAchievementID::tenInAWeek:
        return journalCopy("Ten in a week", language);
    case JournalAchievementID::firstThing:
        return journalCopy("First thing", language);
    }
    return {};
}

std::vector<AchievementRowContent> achievementRows(
    const JournalCenter& journal, Instant now, const Calendar& calendar, std::string_view language)
{
    std::vector<AchievementRowContent> rows;
    const auto& earned = journal.snapshot().achievements;
    // Walks the fixed list of ids, so rows keep its order and unearned achievements appear too,
    // whatever order they were earned in.
    for (const JournalAchievementID id : kJournalAchievementIDs) {
        AchievementRowContent row;
        row.id = id;
        row.art = std::string(JournalArtName::achievement(id));
        row.title = achievementTitle(id, language);
        row.earned
            = std::any_of(earned.begin(), earned.end(), [id](const JournalAchievement& a) { return a.id == id; });
        if (!row.earned) row.progress = journal.achievementProgress(id, now, calendar);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<Instant> weekDays(Instant now, const Calendar& calendar)
{
    const Instant start = calendar.startOfDay(now);
    std::vector<Instant> days;
    // The offsets run from -6 to 0, which puts today last.
    for (int i = 0; i < 7; ++i) days.push_back(calendar.addingDays(start, i - 6));
    return days;
}

std::vector<double> weekBarHeights(const std::vector<double>& focusSeconds)
{
    double peak = 0;
    for (const double v : focusSeconds) peak = std::max(peak, v);
    // The floor of 1 keeps a week without focus from dividing by zero.
    peak = std::max(peak, 1.0);
    std::vector<double> heights;
    for (const double v : focusSeconds) {
        // With a peak of 3600 seconds, 3600 gives 48, 600 gives 8, and 300 would give 4 but is
        // raised to the stub of 6 so that a short day stays visible. Zero or less draws no bar.
        heights.push_back(v <= 0 ? 0 : std::max(kWeekBarStub, v * kWeekBarHeight / peak));
    }
    return heights;
}

std::vector<std::string> weekLetters(
    const std::vector<Instant>& days, const Calendar& calendar, std::string_view language)
{
    std::vector<std::string> letters;
    for (const Instant day : days) letters.push_back(formatted(day, calendar, std::string(language), "EEEEE"));
    return letters;
}

std::optional<double> journalGlasses(const JournalWaterDay& water, const WaterLog& log)
{
    // The finer count is valid only for the day the log was kept for; a log without a day matches
    // nothing.
    if (log.day.empty() || log.day != water.dayKey) return std::nullopt;
    // A glass size of zero or less is treated as 1 to keep the division defined.
    const double own = static_cast<double>(dayMilliliters(log)) / std::max(log.glassMilliliters, 1);
    // The journal's count includes this computer's whole glasses, so they are taken out before the
    // exact amount is added. With 375 ml in 250 ml glasses, 3 glasses in the journal and 1 in the
    // log, the result is 1.5 + 2 = 3.5. The floor of 0 covers a journal count lower than the
    // log's.
    const std::int64_t others = std::max<std::int64_t>(0, water.glasses - log.glasses);
    return own + static_cast<double>(others);
}

DayTotalsContent dayTotals(const std::vector<JournalEntry>& entries, const JournalWaterDay& water,
    std::string_view language, const std::string& locale, std::optional<double> glasses)
{
    DayTotalsContent totals;
    totals.sessionsLabel = journalCopy("Sessions", language);
    totals.sessions = std::to_string(JournalMath::sessionCount(entries));
    const std::string found = journalCopy("Water", language);
    icu::UnicodeString label = icu::UnicodeString::fromUTF8(found);
    // Title case follows the locale's own casing rules; the null iterator lets ICU find the word
    // boundaries itself.
    label.toTitle(nullptr, icu::Locale(locale.c_str()));
    totals.waterLabel = utf8(label);
    // Glasses read by the rule of every water amount: "1.5/8", not "1/8".
    const double count = glasses ? *glasses : static_cast<double>(water.glasses);
    totals.water = WaterAmount::glasses(count, locale) + "/" + std::to_string(water.goal);
    // The fill needs a divisor of at least 1, while the text above prints the goal as stored.
    // Drinking 10 of 8 glasses still reads "10/8", but the fill stops at 1.
    const double goal = static_cast<double>(std::max<std::int64_t>(water.goal, 1));
    totals.waterFill = std::clamp(count / goal, 0.0, 1.0);
    return totals;
}

} // namespace bexo
