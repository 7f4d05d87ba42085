#pragma once
// What the control areas of the welcome flow's steps show, as plain
// values: the focus lengths and the cycle of the rhythm step, the example
// sentences, the three forms of the notifications row and the summary of
// the last step. Texts come back in the app's current language.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/pomodoro/PomodoroCycle.h"
#include "app/services/NotificationService.h"
#include "core/water/WaterLog.h"

namespace bexo {

struct OnboardingControls {
    OnboardingControls() = delete;

    static constexpr std::array<int, 4> kFocusChoices { 15, 25, 45, 50 };

    // One run: work and a short break per round, the last break long.
    static std::vector<PomodoroCycle::Phase> cycle(int workMinutes, int breakMinutes, int longBreakMinutes, int rounds);
    // "25 min focus, 5 min break, 4 rounds, then a long break."
    static std::string rhythmCaption(int workMinutes, int breakMinutes, int rounds);

    // The three example sentences, translated.
    static std::vector<std::string> sentences();
};

// The notifications row of the permissions step.
struct NotificationRowForm {
    enum class Kind { on, off, asking };

    Kind kind = Kind::asking;
    std::string icon;
    std::string title;
    // Why the step asks; none only where the settings are blocked and the
    // detail says where to look instead.
    std::optional<std::string> detail;
    // "Open Settings" (off) or "Allow" (asking); none on the "on" form.
    std::optional<std::string> button;

    // The form of a status; `forceAsking` shows the asking form whatever
    // the status.
    // `canOpenSettings`: the desktop's notification settings can be opened;
    // without, the off form has no button and its detail says where to look.
    static NotificationRowForm of(NotificationAuthorization status, bool forceAsking, bool canOpenSettings = true);
};

struct OnboardingSummaryRow {
    std::string symbol;
    std::string title;
    std::string value;
    bool operator==(const OnboardingSummaryRow&) const = default;
};

struct OnboardingSummary {
    OnboardingSummary() = delete;

    // Focus, water goal and reminders, in that order.
    static std::vector<OnboardingSummaryRow> rows(
        int workMinutes, const WaterLog& log, bool waterOn, bool eyesOn, const std::string& locale);
    // The goal in millilitres when the log holds own drinks, else "%d glasses".
    static std::string waterGoal(const WaterLog& log, const std::string& locale);
    // "Water · Eyes", one of them, or "Off".
    static std::string reminders(bool waterOn, bool eyesOn);
};

} // namespace bexo
