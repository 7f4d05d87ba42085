/*
 * Maps each achievement to the name of its picture and holds two more picture names as constants.
 * Everything is constexpr text with static lifetime, so the returned views never dangle.
 */
#pragma once
// Names of the mascot pictures the journal shows.

#include <string_view>

#include "core/journal/JournalEnumerations.h"

namespace bexo {

struct JournalArtName {
    JournalArtName() = delete;

    static constexpr std::string_view achievement(JournalAchievementID id)
    {
        switch (id) {
        case JournalAchievementID::firstPomodoro:
            return "journal-cocky";
        case JournalAchievementID::threeInARow:
            return "journal-tricks";
        case JournalAchievementID::fullWeek:
            return "journal-pouty";
        case JournalAchievementID::fullWaterDay:
            return "journal-thumbs";
        case JournalAchievementID::tenInAWeek:
            return "journal-nonchalant";
        case JournalAchievementID::firstThing:
            return "journal-bored";
        }
        // Reached only by a value outside the enumerators, such as one cast from an integer.
        return "journal-bored";
    }

    static constexpr std::string_view bored = "journal-bored";
    static constexpr std::string_view breakPose = "journal-break";
};

} // namespace bexo
