#pragma once
// The open parked thoughts of every day, newest first, each with a done and
// a delete button; nothing at all when none is open. Redraws whenever the
// journal changes.

#include <QWidget>

#include "core/foundation/Signal.h"

class QVBoxLayout;

namespace bexo {

class Clock;
class JournalCenter;

class ParkedThoughtsView final : public QWidget {
    Q_OBJECT
public:
    // `clock` stamps done and delete.
    ParkedThoughtsView(JournalCenter& journal, const Clock& clock, QWidget* parent = nullptr);

    int rowCount() const { return rows_; }
    void rebuild();

private:
    JournalCenter& journal_;
    const Clock& clock_;
    QVBoxLayout* column_;
    int rows_ = 0;
    Subscription changes_;
    bool queued_ = false;
};

} // namespace bexo
