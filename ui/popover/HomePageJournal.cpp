// Where the journal's views enter the home page: the intention field under
// the idle Pomodoro set-up and the reflection card under the timer list.
// Each answers none until the journal's widget exists.

#include "ui/popover/HomePage.h"

namespace bexo {

QWidget* HomePage::makeIntentionField(QWidget*)
{
    return nullptr;
}

QWidget* HomePage::makeReflectionCard(QWidget*)
{
    return nullptr;
}

} // namespace bexo
