#pragma once
// The journal's enumerations, stored as their raw texts (equal to the case
// names; the match is exact).

#include <array>
#include <string_view>
#include <utility>

#include "core/foundation/EnumText.h"

namespace bexo {

enum class JournalKind { pomodoro, timer };

enum class JournalEndReason { finished, stoppedEarly };

enum class JournalDevice { computer, companion };

// The six achievements; the table order is the all-cases order.
enum class JournalAchievementID { firstPomodoro, threeInARow, fullWeek, fullWaterDay, tenInAWeek, firstThing };

template <> struct EnumTexts<JournalKind> {
    static constexpr std::array<std::pair<JournalKind, std::string_view>, 2> table { {
        { JournalKind::pomodoro, "pomodoro" },
        { JournalKind::timer, "timer" },
    } };
};

template <> struct EnumTexts<JournalEndReason> {
    static constexpr std::array<std::pair<JournalEndReason, std::string_view>, 2> table { {
        { JournalEndReason::finished, "finished" },
        { JournalEndReason::stoppedEarly, "stoppedEarly" },
    } };
};

template <> struct EnumTexts<JournalDevice> {
    static constexpr std::array<std::pair<JournalDevice, std::string_view>, 2> table { {
        { JournalDevice::computer, "mac" },
        { JournalDevice::companion, "iphone" },
    } };
};

template <> struct EnumTexts<JournalAchievementID> {
    static constexpr std::array<std::pair<JournalAchievementID, std::string_view>, 6> table { {
        { JournalAchievementID::firstPomodoro, "firstPomodoro" },
        { JournalAchievementID::threeInARow, "threeInARow" },
        { JournalAchievementID::fullWeek, "fullWeek" },
        { JournalAchievementID::fullWaterDay, "fullWaterDay" },
        { JournalAchievementID::tenInAWeek, "tenInAWeek" },
        { JournalAchievementID::firstThing, "firstThing" },
    } };
};

// The six identifiers in their fixed order.
inline constexpr auto kJournalAchievementIDs = allCases<JournalAchievementID>();

// An achievement's identity is its raw text.
constexpr std::string_view achievementIdentity(JournalAchievementID id)
{
    return toText(id);
}

} // namespace bexo
