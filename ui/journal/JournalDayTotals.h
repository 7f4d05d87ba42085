#pragma once
// A day's two tiles on the journal page: the number of Pomodoro sessions,
// and the water count with its bar (glasses against the goal, never past
// full). Read by screen readers as one element.

#include <QWidget>

#include "app/journal/JournalPageContent.h"

namespace bexo {

class JournalDayTotals final : public QWidget {
    Q_OBJECT
public:
    explicit JournalDayTotals(DayTotalsContent content, QWidget* parent = nullptr);

    const DayTotalsContent& content() const { return content_; }

private:
    DayTotalsContent content_;
};

} // namespace bexo
