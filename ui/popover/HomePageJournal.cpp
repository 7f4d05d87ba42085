// Where the journal's views enter the home page: the intention field under
// the idle Pomodoro set-up and the reflection card under the timer list.

#include "ui/popover/HomePage.h"

#include "ui/journal/MacIntentionField.h"
#include "ui/journal/MacReflectionCard.h"

namespace bexo {

QWidget* HomePage::makeIntentionField(QWidget* parent)
{
    return new MacIntentionField(model_, parent);
}

QWidget* HomePage::makeReflectionCard(QWidget* parent)
{
    if (!MacReflectionCard::shows(*model_)) return nullptr;
    return new MacReflectionCard(model_, *model_->journalReflection.get(), parent);
}

} // namespace bexo
