/*
 * Passes the English text to the shared lookup and returns its result.
 */
#include "app/reminders/ReminderTexts.h"

#include "core/text/TextLookup.h"

namespace bexo {

std::string reminderText(std::string_view english)
{
    return localized(english);
}

} // namespace bexo
