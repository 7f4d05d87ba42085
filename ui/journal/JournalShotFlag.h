#pragma once
// The screenshot harness's mark on the journal views it renders: a widget
// (or an ancestor) carrying it draws still pictures of its text fields, and
// its countdown bars stand still. Off unless set.

class QWidget;

namespace bexo {

struct JournalShotFlag {
    JournalShotFlag() = delete;

    // The "journalShot" property of the widget or its nearest ancestor
    // that has one; false when none has.
    static bool of(const QWidget* widget);
    static void set(QWidget* widget, bool on);
};

} // namespace bexo
