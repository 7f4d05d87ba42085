/*
 * Turns the welcome flow's choices and statuses into finished, translated values, so that a view
 * has nothing left to decide. The functions are static and keep no state: what they need comes in
 * as arguments, apart from the current language. Texts with a count pick their wording by number
 * before the numbers are filled in.
 */
#include "app/onboarding/OnboardingControls.h"

#include "app/onboarding/WelcomeTexts.h"
#include "app/onboarding/OnboardingWater.h"
#include "app/settings/SettingsTexts.h"
#include "core/text/TextLookup.h"
#include "core/water/WaterAmount.h"

namespace bexo {

std::vector<PomodoroCycle::Phase> OnboardingControls::cycle(
    int workMinutes, int breakMinutes, int longBreakMinutes, int rounds)
{
    return PomodoroCycle::of(workMinutes, breakMinutes, longBreakMinutes, rounds).phases;
}

std::string OnboardingControls::rhythmCaption(int workMinutes, int breakMinutes, int rounds)
{
    // `rounds` serves twice: it picks the wording, then fills the last "%d". Values go in by
    // position, so a translation has to keep the order work, break, rounds.
    return fillIntegers(localizedPlural("%d min focus, %d min break, %d round, then a long break.",
                            "%d min focus, %d min break, %d rounds, then a long break.", rounds),
        { workMinutes, breakMinutes, rounds });
}

std::vector<std::string> OnboardingControls::sentences()
{
    return { WelcomeTexts::t("tea 3 and pasta 11"), WelcomeTexts::t("focus 25 then break 5"),
        WelcomeTexts::t("eggs 10 while toast 3") };
}

// `forceAsking` skips both early returns, so even an authorized status ends in the asking form.
// Without it, any status that is neither denied nor one of the three granted ones ends there too.
NotificationRowForm NotificationRowForm::of(NotificationAuthorization status, bool forceAsking, bool canOpenSettings)
{
    using A = NotificationAuthorization;
    const std::string why = WelcomeTexts::t("So I can ring when time\u2019s up, even when I\u2019m closed.");
    NotificationRowForm form;
    if (!forceAsking && (status == A::authorized || status == A::provisional || status == A::ephemeral)) {
        form.kind = Kind::on;
        form.icon = "bell";
        form.title = WelcomeTexts::t("Notifications are on");
        form.detail = why;
        return form;
    }
    if (!forceAsking && status == A::denied) {
        form.kind = Kind::off;
        form.icon = "bell.slash";
        form.title = WelcomeTexts::t("Notifications are off");
        if (!canOpenSettings) {
            form.detail = settingsText("Blocked in your desktop’s notification settings.");
            return form;
        }
        form.detail = why;
        form.button = WelcomeTexts::t("Open Settings");
        return form;
    }
    form.kind = Kind::asking;
    form.icon = "bell";
    form.title = WelcomeTexts::t("Notifications");
    form.detail = why;
    form.button = WelcomeTexts::t("Allow");
    return form;
}

std::vector<OnboardingSummaryRow> OnboardingSummary::rows(
    int workMinutes, const WaterLog& log, bool waterOn, bool eyesOn, const std::string& locale)
{
    return {
        { "timer", WelcomeTexts::t(inContext("welcome", "Focus")), WelcomeTexts::format("%d min", { workMinutes }) },
        { "drop", WelcomeTexts::t("Water goal"), waterGoal(log, locale) },
        { "bell", WelcomeTexts::t(inContext("welcome", "Reminders")), reminders(waterOn, eyesOn) },
    };
}

std::string OnboardingSummary::waterGoal(const WaterLog& log, const std::string& locale)
{
    // Own drinks turn the goal into an amount, with OnboardingWater::ounces deciding the unit.
    // Otherwise the goal number both picks the plural and fills it.
    if (!log.ownDrinks().empty())
        return WaterAmount::total(log.goalMilliliters(), OnboardingWater::ounces(log, locale), locale);
    return fillIntegers(localizedPlural("%d glass", "%d glasses", log.goal), { log.goal });
}

std::string OnboardingSummary::reminders(bool waterOn, bool eyesOn)
{
    std::string words;
    if (waterOn) words = WelcomeTexts::t("Water");
    // The separator depends on whether water already wrote something, so eyes alone gives "Eyes"
    // without a leading dot.
    if (eyesOn) words += (words.empty() ? "" : " \u00B7 ") + WelcomeTexts::t("Eyes");
    return words.empty() ? WelcomeTexts::t(inContext("welcome", "Off")) : words;
}

} // namespace bexo
