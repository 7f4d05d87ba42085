#pragma once
// The Shortcuts sub-page: one row per action that has a hot key (none for
// dictation), each with its symbol and recording field, under the footer
// that says how to record.

#include <memory>
#include <vector>

#include <QWidget>

namespace bexo {

class HotkeyController;
class ShortcutRecorder;
class ShortcutRowView;
class TimerModel;

class ShortcutsPage final : public QWidget {
    Q_OBJECT
public:
    ShortcutsPage(std::shared_ptr<TimerModel> model, HotkeyController& hotkeys, ShortcutRecorder& recorder,
        QWidget* parent = nullptr);
    const std::vector<ShortcutRowView*>& rows() const { return rows_; }

private:
    std::vector<ShortcutRowView*> rows_;
};

} // namespace bexo
