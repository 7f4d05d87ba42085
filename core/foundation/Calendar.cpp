/*
 * Answers date questions for one time zone through a single ICU calendar used as scratch. The
 * basic calls lock the mutex, load a time or fields into it and read the result. The day, week and
 * key methods are built from those calls, so a composed one such as startOfWeek locks for each
 * step and not throughout. ICU counts months from 0 and this class from 1; components and date do
 * the shifting.
 */
#include "core/foundation/Calendar.h"

#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <unistd.h>

namespace bexo {

namespace {

constexpr double kMillisPerSecond = 1000.0;

UDate toUDate(Instant instant)
{
    return instant.secondsSince1970() * kMillisPerSecond;
}
Instant fromUDate(UDate date)
{
    return Instant::fromSecondsSince1970(date / kMillisPerSecond);
}

std::string systemZoneID()
{
    // A set, non-empty TZ wins over the system files. The leading colon POSIX allows is dropped.
    if (const char* tz = std::getenv("TZ"); tz && *tz) {
        std::string zone = tz[0] == ':' ? tz + 1 : tz;
        return zone;
    }
    char target[512];
    // readlink writes no closing zero, so one byte is held back for it.
    ssize_t length = readlink("/etc/localtime", target, sizeof target - 1);
    if (length > 0) {
        target[length] = 0;
        std::string path(target);
        // Skips the nine characters of "zoneinfo/": "/usr/share/zoneinfo/Europe/Paris" gives
        // "Europe/Paris".
        if (auto at = path.find("zoneinfo/"); at != std::string::npos) return path.substr(at + 9);
    }
    std::ifstream file("/etc/timezone");
    std::string zone;
    if (file && std::getline(file, zone) && !zone.empty()) return zone;
    return "UTC";
}

std::unique_ptr<icu::Calendar> makeCalendar(const std::string& zoneID, Weekday firstWeekday, std::string& resolvedID)
{
    icu::UnicodeString id = icu::UnicodeString::fromUTF8(zoneID);
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(id));
    // ICU answers an unknown name with its special unknown zone, not with null, so the fallback
    // has to compare. resolvedID then reports the zone really in use.
    if (*zone == icu::TimeZone::getUnknown()) {
        zone.reset(icu::TimeZone::createTimeZone("UTC"));
        resolvedID = "UTC";
    } else {
        resolvedID = zoneID;
    }
    UErrorCode status = U_ZERO_ERROR;
    // The ICU calendar takes ownership of the zone, hence release().
    auto calendar = std::make_unique<icu::GregorianCalendar>(zone.release(), status);
    if (U_FAILURE(status)) throw std::runtime_error("icu calendar unavailable");
    // Proleptic Gregorian, like the stored day keys expect.
    calendar->setGregorianChange(-std::numeric_limits<double>::infinity(), status);
    // The cast works because Weekday uses ICU's numbers, Sunday 1 to Saturday 7.
    calendar->setFirstDayOfWeek(static_cast<UCalendarDaysOfWeek>(static_cast<int>(firstWeekday)));
    // Lenient fields roll over, so February 30 becomes a day in March. startOfDay for a key relies
    // on this to notice days that do not exist.
    calendar->setLenient(true);
    return calendar;
}

} // namespace

// Members are initialised in the order of their declaration, so zoneID_ must stay declared before
// calendar_: makeCalendar writes the resolved name into it.
Calendar::Calendar(std::string_view timeZoneID, Weekday firstWeekday)
    : firstWeekday_(firstWeekday)
    , calendar_(makeCalendar(std::string(timeZoneID), firstWeekday, zoneID_))
{
}

Calendar Calendar::current(Weekday firstWeekday)
{
    return Calendar(systemZoneID(), firstWeekday);
}

Calendar::Calendar(const Calendar& other)
    : zoneID_(other.zoneID_)
    , firstWeekday_(other.firstWeekday_)
{
    // Held because another thread may be changing the scratch during the clone. The copy gets its
    // own calendar and its own mutex.
    std::lock_guard lock(other.mutex_);
    calendar_.reset(other.calendar_->clone());
}

Calendar& Calendar::operator=(const Calendar& other)
{
    if (this != &other) {
        // Takes both locks without deadlock, even when two threads assign the same pair in
        // opposite directions.
        std::scoped_lock lock(mutex_, other.mutex_);
        zoneID_ = other.zoneID_;
        firstWeekday_ = other.firstWeekday_;
        calendar_.reset(other.calendar_->clone());
    }
    return *this;
}

// Leaves the source without an ICU calendar, so it must be assigned again before further date
// calls.
Calendar::Calendar(Calendar&& other) noexcept
    : zoneID_(std::move(other.zoneID_))
    , firstWeekday_(other.firstWeekday_)
    , calendar_(std::move(other.calendar_))
{
}

Calendar& Calendar::operator=(Calendar&& other) noexcept
{
    if (this != &other) {
        std::scoped_lock lock(mutex_, other.mutex_);
        zoneID_ = std::move(other.zoneID_);
        firstWeekday_ = other.firstWeekday_;
        calendar_ = std::move(other.calendar_);
    }
    return *this;
}

Calendar::~Calendar() = default;

DateComponents Calendar::components(Instant instant) const
{
    std::lock_guard lock(mutex_);
    UErrorCode status = U_ZERO_ERROR;
    calendar_->setTime(toUDate(instant), status);
    DateComponents c;
    // The extended year needs no era: 1 BC is 0 and earlier years are negative.
    c.year = calendar_->get(UCAL_EXTENDED_YEAR, status);
    c.month = calendar_->get(UCAL_MONTH, status) + 1;
    c.day = calendar_->get(UCAL_DATE, status);
    c.hour = calendar_->get(UCAL_HOUR_OF_DAY, status);
    c.minute = calendar_->get(UCAL_MINUTE, status);
    c.second = calendar_->get(UCAL_SECOND, status);
    c.weekday = static_cast<Weekday>(calendar_->get(UCAL_DAY_OF_WEEK, status));
    return c;
}

Instant Calendar::date(int year, int month, int day, int hour, int minute, double second) const
{
    std::lock_guard lock(mutex_);
    UErrorCode status = U_ZERO_ERROR;
    // Fields left from the previous call, milliseconds included, would otherwise mix into this
    // date.
    calendar_->clear();
    calendar_->set(UCAL_EXTENDED_YEAR, year);
    calendar_->set(UCAL_MONTH, month - 1);
    calendar_->set(UCAL_DATE, day);
    calendar_->set(UCAL_HOUR_OF_DAY, hour);
    calendar_->set(UCAL_MINUTE, minute);
    // ICU gets whole seconds and the fraction is added afterwards: 5.25 is set as 5, then 0.25 is
    // added.
    double whole = std::floor(second);
    calendar_->set(UCAL_SECOND, static_cast<int>(whole));
    UDate date = calendar_->getTime(status);
    return fromUDate(date) + (second - whole);
}

Instant Calendar::startOfDay(Instant instant) const
{
    DateComponents c = components(instant);
    return date(c.year, c.month, c.day);
}

Instant Calendar::addingDays(Instant instant, int days) const
{
    std::lock_guard lock(mutex_);
    UErrorCode status = U_ZERO_ERROR;
    // Kept apart from ICU's millisecond arithmetic, so the part below a second comes back after
    // the move.
    double fraction = instant.secondsSince1970() - std::floor(instant.secondsSince1970());
    calendar_->setTime(toUDate(instant - fraction), status);
    calendar_->add(UCAL_DATE, days, status);
    return fromUDate(calendar_->getTime(status)) + fraction;
}

Instant Calendar::startOfWeek(Instant instant) const
{
    Instant day = startOfDay(instant);
    int weekday = static_cast<int>(components(day).weekday);
    // Adding 7 keeps the remainder from being negative. With weeks starting on Monday (2), a
    // Sunday (1) goes back (1 - 2 + 7) % 7 = 6 days and a Monday 0.
    int back = (weekday - static_cast<int>(firstWeekday_) + 7) % 7;
    // Taken again because addingDays keeps the wall time: where a clock change skips midnight, the
    // day starts at 1:00, and going back would stay at 1:00.
    return startOfDay(addingDays(day, -back));
}

bool Calendar::isSameDay(Instant a, Instant b) const
{
    return dayKey(a) == dayKey(b);
}

int Calendar::daysBetween(Instant from, Instant to) const
{
    // Count through civil dates so DST-shortened days still count as one.
    auto civilDay = [this](Instant instant) {
        DateComponents c = components(instant);
        // Days from civil (Howard Hinnant's algorithm).
        int y = c.year - (c.month <= 2 ? 1 : 0);
        // Division rounds toward zero, so negative years are shifted first to get the floor: -1
        // falls in era -1 with yoe 399.
        int era = (y >= 0 ? y : y - 399) / 400;
        int yoe = y - era * 400;
        // Counts months from March as 0, which puts a leap day at the end of the counted year.
        int mp = (c.month + 9) % 12;
        int doy = (153 * mp + 2) / 5 + c.day - 1;
        int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        // 400 Gregorian years have 146097 days. The starting point of the count does not matter,
        // as only differences are used.
        return era * 146097 + doe;
    };
    return civilDay(to) - civilDay(from);
}

std::string Calendar::dayKey(Instant instant) const
{
    DateComponents c = components(instant);
    char buffer[32];
    // The padding gives ten characters for years 0 to 9999, the length startOfDay requires, and
    // makes such keys sort by date as text.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", c.year, c.month, c.day);
    return buffer;
}

std::optional<Instant> Calendar::startOfDay(std::string_view key) const
{
    if (key.size() != 10 || key[4] != '-' || key[7] != '-') return std::nullopt;
    auto number = [&](std::size_t at, std::size_t length, int& out) {
        auto first = key.data() + at;
        auto [end, error] = std::from_chars(first, first + length, out);
        // The number must fill its whole field, so "20a3" is refused instead of read as 20.
        return error == std::errc() && end == first + length;
    };
    int year = 0, month = 0, day = 0;
    if (!number(0, 4, year) || !number(5, 2, month) || !number(8, 2, day)) return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    Instant start = date(year, month, day);
    DateComponents check = components(start);
    // 2023-02-30, or a year beyond what the calendar holds.
    if (check.year != year || check.month != month || check.day != day) return std::nullopt;
    return start;
}

} // namespace bexo
