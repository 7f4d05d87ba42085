/*
 * Decides how the intention field appears and which words it carries. The lock is worked out
 * first, from the focused timer or from plain values, and look() turns it into a view. still()
 * supplies the words when that view is a picture, and cut() separately limits the length of a
 * text.
 */
#include "app/journal/IntentionFieldContent.h"

#include "app/journal/JournalPageContent.h"
#include "app/model/TimerModel.h"
#include "core/foundation/UnicodeText.h"

namespace bexo {

bool IntentionField::locked(bool pomodoroActive, PomodoroPhase phase, TimerPhase timerPhase)
{
    return pomodoroActive && phase == PomodoroPhase::work
        && (timerPhase == TimerPhase::running || timerPhase == TimerPhase::paused);
}

bool IntentionField::locked(const TimerModel& model)
{
    const auto focused = model.focused();
    // Without a focused timer nothing can lock the field.
    if (!focused) return false;
    return locked(focused->pomodoroActive.get(), focused->pomodoroPhase.get(), focused->phase.get());
}

IntentionField::Look IntentionField::look(
    bool locked, const std::optional<std::string>& pomodoroIntention, bool journalShot)
{
    // A locked field ignores journalShot, and an intention that is present but empty counts as
    // none.
    if (locked) return pomodoroIntention && !pomodoroIntention->empty() ? Look::pill : Look::nothing;
    return journalShot ? Look::still : Look::live;
}

std::optional<std::string> IntentionField::cut(std::string_view text)
{
    // A text of exactly 60 characters also answers none, so a value means the text really was
    // shortened.
    if (text::characterCount(text) <= kMaxCharacters) return std::nullopt;
    return text::prefixCharacters(text, kMaxCharacters);
}

std::string IntentionField::placeholder(std::string_view language)
{
    return journalCopy("What are you working on?", language);
}

std::string IntentionField::hint(std::string_view language)
{
    return journalCopy("Optional", language);
}

IntentionField::Still IntentionField::still(const std::string& intention, std::string_view language)
{
    if (!intention.empty()) return { intention, false, std::nullopt };
    return { placeholder(language), true, hint(language) };
}

} // namespace bexo
