// Where the journal's views enter the home page: the intention field under
// the idle Pomodoro set-up and the reflection card under the timer list.

#include "ui/popover/HomePage.h"

#include "ui/journal/IntentionFieldView.h"
#include "ui/journal/ReflectionCardView.h"

namespace bexo {

QWidget* HomePage::makeIntentionField(QWidget* parent)
{
    return new IntentionFieldView(model_, parent);
}

QWidget* HomePage::makeReflectionCard(QWidget* parent)
{
    if (!ReflectionCardView::shows(*model_)) return nullptr;
    return new ReflectionCardView(model_, *model_->journalLink().reflection.get(), parent);
}

} // namespace bexo
