/*
 * Supplies the reflection card's texts, its typing limit and the two rules for its countdown bar.
 * Drawing and running are separate questions, so a caller has to ask both.
 */
#include "app/journal/ReflectionCardContent.h"

#include "app/journal/JournalPageContent.h"
#include "core/foundation/UnicodeText.h"
#include "core/journal/JournalText.h"
#include "core/text/TextLookup.h"

namespace bexo {

ReflectionCard::Texts ReflectionCard::texts(const JournalEntry& entry, std::string_view language)
{
    Texts texts;
    texts.question = journalCopy("What did you get done?", language);
    // The context marks this "Skip" as the journal's, so it can be translated apart from the same
    // word elsewhere.
    texts.skip = journalCopy(inContext("journal", "Skip"), language);
    texts.context = JournalText::contextLine(entry.name, entry.plannedSeconds, language);
    texts.placeholder = journalCopy("One line is enough", language);
    texts.save = journalCopy("Save", language);
    return texts;
}

bool ReflectionCard::showsBar(bool reduceMotion, bool holdsOpen, bool engaged)
{
    return !reduceMotion && !holdsOpen && !engaged;
}

// Takes no account of engagement: clicking into the field hides the bar through showsBar() but
// does not change this answer.
bool ReflectionCard::runsCountdown(bool reduceMotion, bool holdsOpen)
{
    return !reduceMotion && !holdsOpen;
}

std::optional<std::string> ReflectionCard::cut(std::string_view text)
{
    if (text::characterCount(text) <= kMaxCharacters) return std::nullopt;
    return text::prefixCharacters(text, kMaxCharacters);
}

} // namespace bexo
