#pragma once
// One row of the Shortcuts page: the action's title and its recording
// field (the combination, "Record shortcut" or "Type shortcut…", a clear
// button, the outline), and "That shortcut is taken" under it when the
// action's keys could not be used. While the field records it holds the
// keyboard, so every press reaches the recorder.

#include <memory>

#include <QWidget>

#include "app/hotkeys/HotkeyAction.h"

class QAbstractButton;

namespace bexo {

class HotkeyCaptureView;
class HotkeyController;
class HotkeyRecorder;
class KitLabel;
class TimerModel;

class HotkeyField final : public QWidget {
    Q_OBJECT
public:
    HotkeyField(HotkeyAction action, const std::shared_ptr<TimerModel>& model, HotkeyController& hotkeys,
        HotkeyRecorder& recorder, QWidget* parent = nullptr);

    QAbstractButton* recordButton() const { return record_; }
    QAbstractButton* clearButton() const { return clear_; }
    HotkeyCaptureView* capture() const { return capture_; }
    QString label() const;
    void refresh();
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    HotkeyAction action_;
    std::shared_ptr<TimerModel> model_;
    HotkeyController& hotkeys_;
    HotkeyRecorder& recorder_;
    QAbstractButton* record_;
    QAbstractButton* clear_;
    HotkeyCaptureView* capture_;
};

class HotkeyRowView final : public QWidget {
    Q_OBJECT
public:
    HotkeyRowView(HotkeyAction action, std::shared_ptr<TimerModel> model, HotkeyController& hotkeys,
        HotkeyRecorder& recorder, QWidget* parent = nullptr);

    HotkeyAction action() const { return action_; }
    HotkeyField* field() const { return field_; }
    bool showsTaken() const;
    bool showsCantUse() const;
    // Re-reads the recorder and the hot keys (label, shake, outline, taken).
    void refresh();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeField();

    HotkeyAction action_;
    std::shared_ptr<TimerModel> model_;
    HotkeyController& hotkeys_;
    HotkeyRecorder& recorder_;
    KitLabel* title_;
    QWidget* cantUse_;
    QWidget* fieldSlot_;
    HotkeyField* field_;
    KitLabel* taken_;
};

} // namespace bexo
