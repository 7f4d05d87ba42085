/*
 * Builds the what's-new sheet from flags the caller passes in, and records its dismissal in the
 * model's onboarding flags. The same newLookNoteSeen value has to go to items and title, or the
 * heading would belong to the other list. The texts are looked up on every call, so nothing here
 * holds on to an earlier language.
 */
#include "app/onboarding/WhatsNewContent.h"

#include "app/model/TimerModel.h"
#include "app/text/ViewTexts.h"
#include "core/text/TextLookup.h"

namespace bexo {

namespace {

std::string appText(std::string_view english)
{
    return localized(english);
}

} // namespace

std::vector<WhatsNewItem> WhatsNewContent::items(bool newLookNoteSeen, bool hasNotch)
{
    // This list ignores hasNotch; the flag matters for the redesign list below.
    if (newLookNoteSeen) {
        return {
            { ViewTexts::t("Water"), ViewTexts::t("One click."),
                ViewTexts::t("Log a glass, or add your own bottle in Settings.") },
            { ViewTexts::t("Focus"), ViewTexts::t("Park a thought."),
                ViewTexts::t("Type one line while you focus. It waits in the Journal.") },
            { ViewTexts::t("Time\u2019s up"), ViewTexts::t("+5 min."),
                ViewTexts::t("For a longer break, or a timer that needs a bit more.") },
        };
    }
    std::vector<WhatsNewItem> list {
        { appText("Two pages"), appText("One screen."), appText("Pomodoro on top, timers below.") },
        { appText("Timer length"), appText("A dial."),
            appText("Drag or scroll, down to 15 seconds. Click the time to type.") },
        { appText("Settings"), appText("Simpler."), appText("The gear, bottom right.") },
        { appText("Today strip"), appText("Journal."), appText("Your week at a glance. Bottom right, by the gear.") },
        { appText("Accent colour"), appText("Coral only."),
            appText("Colours now mean phases: coral focus, mint break, lavender long break.") },
    };
    // Appended last, so the five items above keep their places: five with a notch display, six
    // without.
    if (!hasNotch)
        list.push_back({ appText("New"), appText("Floating timer."), appText("Drag it anywhere. Hover to pause.") });
    return list;
}

std::string WhatsNewContent::title(bool newLookNoteSeen)
{
    return newLookNoteSeen ? ViewTexts::t("New in 0.2.1.") : appText("New look.\nSame Bexo.");
}

std::string WhatsNewContent::eyebrow()
{
    return appText("What's new");
}

std::string WhatsNewContent::openSettings()
{
    return appText("Open settings");
}

std::string WhatsNewContent::gotIt()
{
    // The glyph is joined on after the lookup, so the catalogue key stays plain "Got it".
    return appText("Got it") + "  \u21B5";
}

void WhatsNewContent::dismiss(TimerModel& model)
{
    // All three flags are set whichever list was on show, so dismissing the redesign list also
    // counts the shorter one as seen.
    model.onboarding().newLookNoteSeen = true;
    model.onboarding().featuresNoteSeen = true;
    model.onboarding().newLookWelcomeSeen = true;
}

} // namespace bexo
