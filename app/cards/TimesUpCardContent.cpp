/*
 * Turns a timer into the texts and flags of its time's-up card, and passes the card's two actions
 * to the model by id. The content is a snapshot, so it must be built again to follow a changed
 * timer.
 */
#include "app/cards/TimesUpCardContent.h"

#include "app/cards/CardTexts.h"
#include "core/foundation/UnicodeText.h"

namespace bexo {

TimesUpCardContent TimesUpCardContent::of(const Timer& timer)
{
    TimesUpCardContent content;
    content.title = cardText("Time's up");
    const bool pomodoro = timer.pomodoroActive.get();
    // The phase is read as the one that just ended. A plain timer's name made only of spaces trims
    // to empty, which means no subtitle line.
    if (pomodoro)
        content.subtitle = timer.pomodoroPhase.get() == PomodoroPhase::work ? cardText("Focus block done. Break next.")
                                                                            : cardText("Break's over. Back to it.");
    else
        content.subtitle = text::trimmed(timer.name.get());
    content.mainButton = pomodoro ? cardText("Continue") : cardText("Stop");
    content.offersFiveMore = !pomodoro;
    content.fiveMoreLabel = cardText("+5 min");
    content.fiveMoreTooltip = cardText("Five more minutes");
    return content;
}

void TimesUpCardContent::dismiss(TimerModel& model, const Uuid& id)
{
    model.dismissFinished(id);
}

bool TimesUpCardContent::addFiveMinutes(TimerModel& model, const Uuid& id)
{
    return model.fiveMoreMinutes(id);
}

} // namespace bexo
