/*
 * Checks the values and wording behind the onboarding controls: the phases of a pomodoro run, its
 * caption, the sample sentences, the notification row and the closing summary. These are plain
 * values and strings that can be compared without any view. The wording follows the current
 * language, so the tests that read it open a language scope first. Where scopes are nested, the
 * inner one gives way to the outer when its block ends.
 */
#include <gtest/gtest.h>

#include "app/onboarding/OnboardingControls.h"
#include "app/tests/onboarding/OnboardingTestSupport.h"

using namespace bexo;
using bexo::testing::LanguageScope;

namespace {

// Keeps only the kind of each phase, so that an order can be compared in one line; the minutes are
// checked apart.
std::vector<PomodoroPhase> kinds(const std::vector<PomodoroCycle::Phase>& phases)
{
    std::vector<PomodoroPhase> out;
    for (const auto& p : phases) out.push_back(p.kind);
    return out;
}

} // namespace

TEST(OnboardingControls, TheCycleOfOneRun)
{
    using P = PomodoroPhase;
    // Four rounds make eight phases, as each work phase has a break after it. The long break takes
    // the place of the last short one instead of following it.
    const auto four = OnboardingControls::cycle(25, 5, 15, 4);
    EXPECT_EQ(kinds(four),
        (std::vector<P> {
            P::work, P::shortBreak, P::work, P::shortBreak, P::work, P::shortBreak, P::work, P::longBreak }));
    EXPECT_EQ(four.back().minutes, 15);
    EXPECT_EQ(four[1].minutes, 5);
    // With one round the last break is also the first, so no short break appears and the 5 goes
    // unused.
    EXPECT_EQ(kinds(OnboardingControls::cycle(45, 5, 15, 1)), (std::vector<P> { P::work, P::longBreak }));
    EXPECT_EQ(OnboardingControls::cycle(45, 5, 15, 1).front().minutes, 45);
    // Rounds below one still run one.
    EXPECT_EQ(OnboardingControls::cycle(25, 5, 15, 0).size(), 2u);
}

TEST(OnboardingControls, TheRhythmCaptionAndTheSentences)
{
    LanguageScope english(TextLanguage::english);
    EXPECT_EQ(OnboardingControls::rhythmCaption(25, 5, 4), "25 min focus, 5 min break, 4 rounds, then a long break.");
    EXPECT_EQ(OnboardingControls::rhythmCaption(45, 5, 4), "45 min focus, 5 min break, 4 rounds, then a long break.");
    EXPECT_EQ(OnboardingControls::rhythmCaption(25, 5, 1), "25 min focus, 5 min break, 1 round, then a long break.");
    {
        // This inner scope must close before the sentences are checked below, since those are
        // expected in English again.
        LanguageScope spanish(TextLanguage::spanish);
        EXPECT_EQ(OnboardingControls::rhythmCaption(25, 5, 1),
            "25 min de foco, 5 min de descanso, 1 ronda y luego un descanso largo.");
        EXPECT_EQ(OnboardingControls::rhythmCaption(25, 5, 4),
            "25 min de foco, 5 min de descanso, 4 rondas y luego un descanso largo.");
    }
    EXPECT_EQ(OnboardingControls::sentences(),
        (std::vector<std::string> { "tea 3 and pasta 11", "focus 25 then break 5", "eggs 10 while toast 3" }));
    EXPECT_EQ(OnboardingControls::kFocusChoices, (std::array<int, 4> { 15, 25, 45, 50 }));
    // Holds to the end of the test, so the same calls now answer in Spanish without being given a
    // language.
    LanguageScope spanish(TextLanguage::spanish);
    EXPECT_EQ(OnboardingControls::rhythmCaption(25, 5, 4),
        "25 min de foco, 5 min de descanso, 4 rondas y luego un descanso largo.");
    EXPECT_EQ(OnboardingControls::sentences().front(), "té 3 y pasta 11");
}

TEST(OnboardingControls, TheNotificationRowsThreeForms)
{
    LanguageScope english(TextLanguage::english);
    using A = NotificationAuthorization;
    using K = NotificationRowForm::Kind;
    // The detail is the same in each row of the table: the status changes the title, icon and
    // button but not the reason given.
    const std::string why = "So I can ring when time\u2019s up, even when I\u2019m closed.";
    struct Case {
        A status;
        bool forceAsking;
        K kind;
        const char* icon;
        const char* title;
        std::optional<std::string> detail;
        // Empty when notifications are on, as there is nothing left to press. A denied status
        // offers the settings, and an undecided one offers to allow.
        std::optional<std::string> button;
    };
    const Case cases[] = {
        { A::authorized, false, K::on, "bell", "Notifications are on", why, std::nullopt },
        { A::provisional, false, K::on, "bell", "Notifications are on", why, std::nullopt },
        { A::ephemeral, false, K::on, "bell", "Notifications are on", why, std::nullopt },
        { A::denied, false, K::off, "bell.slash", "Notifications are off", why, "Open Settings" },
        { A::notDetermined, false, K::asking, "bell", "Notifications", why, "Allow" },
        // The screenshot hook asks whatever the status.
        { A::authorized, true, K::asking, "bell", "Notifications", why, "Allow" },
        { A::denied, true, K::asking, "bell", "Notifications", why, "Allow" },
    };
    for (const Case& c : cases) {
        const NotificationRowForm form = NotificationRowForm::of(c.status, c.forceAsking);
        // The rows share these lines, so the status and the flag are printed to tell which one
        // failed.
        EXPECT_EQ(form.kind, c.kind) << int(c.status) << c.forceAsking;
        EXPECT_EQ(form.icon, c.icon);
        EXPECT_EQ(form.title, c.title);
        EXPECT_EQ(form.detail, c.detail);
        EXPECT_EQ(form.button, c.button);
    }
}

TEST(OnboardingControls, TheSummaryRows)
{
    LanguageScope english(TextLanguage::english);
    WaterLog log = WaterLog::fresh("2023-03-16");
    log.goal = 9;
    // The two flags are the water and the eye reminders, in that order: true and false leave
    // "Water" alone in the last row.
    const auto rows = OnboardingSummary::rows(45, log, true, false, "en_GB");
    EXPECT_EQ(rows,
        (std::vector<OnboardingSummaryRow> {
            { "timer", "Focus", "45 min" }, { "drop", "Water goal", "9 glasses" }, { "bell", "Reminders", "Water" } }));

    EXPECT_EQ(OnboardingSummary::reminders(false, false), "Off");
    EXPECT_EQ(OnboardingSummary::reminders(true, true), "Water \u00B7 Eyes");
    EXPECT_EQ(OnboardingSummary::reminders(false, true), "Eyes");

    // With drinks of the user's own, the goal in millilitres.
    log.drinks = std::vector<Drink> { { Uuid::random(), "", 750 } };
    // Three of the 750 ml drinks. With no unit set it reads as litres, 2250 / 1000 = 2.25.
    log.goalVolume = 2250;
    EXPECT_EQ(OnboardingSummary::waterGoal(log, "en_GB"), "2.25 L");
    log.volumeUnit = "oz";
    // US fluid ounces of about 29.57 ml: 2250 / 29.57 is roughly 76.1.
    EXPECT_EQ(OnboardingSummary::waterGoal(log, "en_GB"), "76.1 oz");
    log.goalVolume.reset();
    log.volumeUnit.reset();
    // Without a goal volume the goal is worked out from the glasses, 9 of 250 ml, which comes to
    // the same 2250 ml. The log still has a drink of its own, so it is shown as a volume and not
    // as a count.
    EXPECT_EQ(OnboardingSummary::waterGoal(log, "en_GB"), "2.25 L");

    LanguageScope spanish(TextLanguage::spanish);
    EXPECT_EQ(OnboardingSummary::reminders(true, true), "Agua \u00B7 Vista");
    // The summary has its own word here; the onboarding table's last pair turns "Off" into "No".
    EXPECT_EQ(OnboardingSummary::reminders(false, false), "Desactivado");
    // With the drinks gone the goal is counted in glasses again, still the 9 set at the top.
    log.drinks.reset();
    EXPECT_EQ(OnboardingSummary::waterGoal(log, "es_ES"), "9 vasos");
    // One glass takes the singular, so the noun is chosen by the count.
    log.goal = 1;
    EXPECT_EQ(OnboardingSummary::waterGoal(log, "es_ES"), "1 vaso");
}
