#pragma once
// What the journal page shows, as plain values over the journal centre and a
// calendar: its four looks and back, the title and streak chip, day titles,
// the today view's choice, the rows, the week's bars and letters and a day's
// totals. Texts go through the core's copy in the page's language ("en",
// "es"); locales are ICU identifiers.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/foundation/Calendar.h"
#include "core/foundation/Instant.h"
#include "core/journal/JournalEntry.h"
#include "core/journal/JournalEnumerations.h"
#include "core/journal/JournalWaterShare.h"
#include "core/text/TextLookup.h"
#include "core/water/WaterLog.h"

namespace bexo {

class JournalCenter;

// The core's copy of `english` in `language`, else `english` itself.
std::string journalCopy(std::string_view english, std::string_view language);
std::string journalCopy(TextInContext english, std::string_view language);

// The language code of an ICU locale ("es_MX" gives "es"); "en" when it
// names none.
std::string journalLanguage(std::string_view locale);

// The page's locale when its host names none: the system's while it speaks
// the app's text language (or, under English texts, a language the app has
// no texts for), else the text language's own code, so the page's words,
// weekdays and dates follow the texts of the rest of the app also when
// LANGUAGE differs from LANG.
std::string journalLocale(std::string_view systemLocale, TextLanguage textLanguage);

enum class JournalLook { today, achievements, earlierDay, hostDay };

struct JournalPageState {
    std::optional<std::string> openedDay; // given by the host
    std::optional<std::string> dayKey; // an earlier day the user opened
    bool showAchievements = false;

    JournalLook look() const;
    // Leaves achievements or the opened earlier day; answers true when the
    // host's back action is due instead.
    bool back();
};

// "Yesterday", the weekday name in `locale`, or the key unchanged.
std::string dayTitle(
    std::string_view key, Instant now, const Calendar& calendar, const std::string& locale, std::string_view language);
// The full weekday name of the date in `locale` ("EEEE").
std::string weekdayName(Instant date, const Calendar& calendar, const std::string& locale);
std::string journalTitle(const JournalPageState& state, Instant now, const Calendar& calendar,
    const std::string& locale, std::string_view language);
// The chip's text: only on today and from a streak of 1.
std::optional<std::string> streakChip(const JournalPageState& state, std::int64_t streak, std::string_view language);

enum class TodayChoice { empty, nothingYet, full };
TodayChoice todayChoice(bool journalHasEntries, bool todayHasEntries);

struct JournalRowContent {
    std::string title;
    std::optional<std::string> subtitle;
    bool companion = false;
    std::string duration;
    bool operator==(const JournalRowContent&) const = default;
};
JournalRowContent journalRow(const JournalEntry& entry, std::string_view language);

// An earlier day's figure: its focus, or an em dash without a Pomodoro.
std::string earlierFigure(const std::vector<JournalEntry>& entries);

std::string achievementTitle(JournalAchievementID id, std::string_view language);

// One row of the achievements card: an earned one shows its check and no
// progress, whatever the progress would say.
struct AchievementRowContent {
    JournalAchievementID id;
    std::string art;
    std::string title;
    bool earned = false;
    std::string progress;
    bool operator==(const AchievementRowContent&) const = default;
};
std::vector<AchievementRowContent> achievementRows(
    const JournalCenter& journal, Instant now, const Calendar& calendar, std::string_view language);

// The starts of today and the six days before, oldest first.
std::vector<Instant> weekDays(Instant now, const Calendar& calendar);
inline constexpr double kWeekBarHeight = 48;
inline constexpr double kWeekBarStub = 6;
// 0 for no focus, else max(6, value × 48 / peak), the peak at least 1.
std::vector<double> weekBarHeights(const std::vector<double>& focusSeconds);
// The narrowest weekday symbols ("EEEEE") in the language.
std::vector<std::string> weekLetters(
    const std::vector<Instant>& days, const Calendar& calendar, std::string_view language);

struct DayTotalsContent {
    std::string sessionsLabel;
    std::string sessions;
    std::string waterLabel;
    std::string water; // "3/8", "1.5/8"
    double waterFill = 0;
    bool operator==(const DayTotalsContent&) const = default;
};
// `glasses` is the day's count when it is known finer than the journal's
// whole glasses (today on this computer, see `journalGlasses`).
DayTotalsContent dayTotals(const std::vector<JournalEntry>& entries, const JournalWaterDay& water,
    std::string_view language, const std::string& locale, std::optional<double> glasses = std::nullopt);
// The glasses of a day as the journal tile counts them: on the water log's
// own day, this computer's millilitres in glasses of its size (1.5 for a
// glass and a half) and the other devices' whole glasses; none on any other
// day, whose journal holds whole glasses only.
std::optional<double> journalGlasses(const JournalWaterDay& water, const WaterLog& log);

} // namespace bexo
