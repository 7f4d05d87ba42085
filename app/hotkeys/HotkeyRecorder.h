#pragma once
// The Shortcuts page's recorder: which action's field is recording, whether
// the last key was refused, the shake of a refused key, and what each key
// press does. While a field records, the hot keys are suspended so the press
// being recorded never fires its action; every way out registers them again.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "app/hotkeys/HotkeyAction.h"
#include "app/hotkeys/HotkeyCombo.h"
#include "platform/Scheduler.h"

namespace bexo {

class HotkeyController;

class HotkeyRecorder {
public:
    static constexpr std::array<double, 7> shakeOffsets { -6, 6, -5, 5, -2, 2, 0 };
    static constexpr double shakeStep = 0.045;
    // The page's rows, in order: dictation has none.
    static constexpr std::array<HotkeyAction, 5> rows { HotkeyAction::open, HotkeyAction::toggle,
        HotkeyAction::stopAlarm, HotkeyAction::pomodoro, HotkeyAction::keepAwake };

    HotkeyRecorder(HotkeyController& hotkeys, Scheduler& scheduler);

    std::optional<HotkeyAction> recording() const { return recording_; }
    bool invalid() const { return invalid_; }
    double shake() const { return shake_; }

    void beginRecording(HotkeyAction action);
    // One key press of the recording field; the mask is the stored modifier mask.
    void handleRecorded(HotkeyAction action, std::uint32_t keyCode, std::uint32_t modifiers);
    void rejectHotkey();
    void endRecording();
    void clear(HotkeyAction action);

    // "Type shortcut…", "Record shortcut" or the combination's symbols.
    static std::string fieldLabel(const std::optional<HotkeyCombo>& combo, bool recording);
    // "Control Option T", or "not set".
    static std::string spokenValue(const std::optional<HotkeyCombo>& combo);

    enum class Stroke { none, ink, accent, red };
    static Stroke fieldStroke(bool recording, bool invalid, bool reduceMotion, bool increasedContrast);

    std::function<bool()> reduceMotion = [] { return false; };
    // The level-change haptic of the settings and a relayout of the page.
    std::function<void()> onSettled = [] {};
    // Any change of the recorder's state (to redraw the rows).
    std::function<void()> onChange = [] {};

private:
    HotkeyController& hotkeys_;
    Scheduler& scheduler_;
    std::optional<HotkeyAction> recording_;
    bool invalid_ = false;
    double shake_ = 0;
    std::array<ScheduledWork, 7> shakeSteps_;
};

} // namespace bexo
