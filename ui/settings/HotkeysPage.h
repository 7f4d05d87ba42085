#pragma once
// The Shortcuts sub-page: one row per action that has a hot key (none for
// dictation), each with its symbol and recording field, under the footer
// that says how to record. Where no way takes keys pressed in other apps,
// each row gives its `bexo` command instead, and on GNOME a button adds
// them to (or takes them from) GNOME's custom shortcuts.

#include <memory>
#include <vector>

#include <QWidget>

class QVBoxLayout;

namespace bexo {

class HotkeyController;
class HotkeyRecorder;
class HotkeyRowView;
class TimerModel;

class HotkeysPage final : public QWidget {
    Q_OBJECT
public:
    HotkeysPage(std::shared_ptr<TimerModel> model, HotkeyController& hotkeys, HotkeyRecorder& recorder,
        QWidget* parent = nullptr);
    const std::vector<HotkeyRowView*>& rows() const { return rows_; }

private:
    void addGnomeShortcutsButton(QVBoxLayout* column, HotkeyController& hotkeys);

    std::vector<HotkeyRowView*> rows_;
};

} // namespace bexo
