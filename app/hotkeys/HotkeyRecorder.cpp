/*
 * Drives the recording of a hot key from the first click to a stored combination. beginRecording
 * silences the global keys and marks one action as recording, handleRecorded judges each press for
 * that action, and endRecording brings the keys back. A refused press goes through rejectHotkey
 * and leaves the recording open. HotkeyController's save only stores, so new combinations take
 * effect through the registerAll call that follows it.
 */
#include "app/hotkeys/HotkeyRecorder.h"

#include "app/hotkeys/HotkeyController.h"
#include "app/settings/SettingsRowTexts.h"

namespace bexo {

namespace {

constexpr std::uint32_t kDelete = 51;
constexpr std::uint32_t kForwardDelete = 117;
constexpr std::uint32_t kEscape = 53;

} // namespace

HotkeyRecorder::HotkeyRecorder(HotkeyController& hotkeys, Scheduler& scheduler)
    : hotkeys_(hotkeys)
    , scheduler_(scheduler)
{
}

void HotkeyRecorder::beginRecording(HotkeyAction action)
{
    // A repeated call for the same field keeps its refusal mark and running shake. Moving straight
    // to another field passes this check, and the keys simply stay suspended.
    if (recording_ == action) return;
    for (auto& step : shakeSteps_) step.cancel();
    invalid_ = false;
    shake_ = 0;
    recording_ = action;
    hotkeys_.setSuspended(true);
    hotkeys_.unregisterRefs();
    onChange();
}

void HotkeyRecorder::endRecording()
{
    for (auto& step : shakeSteps_) step.cancel();
    recording_.reset();
    invalid_ = false;
    shake_ = 0;
    hotkeys_.setSuspended(false);
    hotkeys_.registerAll();
    onChange();
}

void HotkeyRecorder::handleRecorded(HotkeyAction action, std::uint32_t keyCode, std::uint32_t modifiers)
{
    // An empty recording_ also differs from every action, so a late press after the recording
    // ended is dropped here.
    if (recording_ != action) return;
    if (keyCode == kEscape) {
        endRecording();
        return;
    }
    constexpr std::uint32_t any = HotkeyCombo::shift | HotkeyCombo::control | HotkeyCombo::alt | HotkeyCombo::super;
    // Only the bare key clears the shortcut. With a modifier held it goes on below and can be
    // recorded like other keys.
    if ((keyCode == kDelete || keyCode == kForwardDelete) && !(modifiers & any)) {
        hotkeys_.save(action, std::nullopt);
        endRecording();
        onSettled();
        return;
    }
    const std::uint32_t mask = modifiers & any;
    // Shift alone is not enough: a mask of just shift gives 0 here and is refused, while shift
    // with control passes.
    if (!(mask & (HotkeyCombo::super | HotkeyCombo::alt | HotkeyCombo::control))) {
        rejectHotkey();
        return;
    }
    if (!hotkeys_.save(action, HotkeyCombo { keyCode, mask })) {
        // Refused: the row says "That shortcut is taken" and the field
        // records on for another combination; Escape keeps the old one.
        rejectHotkey();
        onSettled();
        return;
    }
    endRecording();
    onSettled();
}

// Leaves recording_ untouched, so the next press gets another try. The steps run at 0, 0.045 and
// so on up to 0.27 seconds, and the last offset is 0, which puts the field back in place.
void HotkeyRecorder::rejectHotkey()
{
    invalid_ = true;
    onChange();
    if (reduceMotion()) return;
    for (std::size_t i = 0; i < shakeOffsets.size(); ++i)
        shakeSteps_[i].after(scheduler_, static_cast<double>(i) * shakeStep, [this, i] {
            shakeSteps_[i].forget();
            shake_ = shakeOffsets[i];
            onChange();
        });
}

void HotkeyRecorder::clear(HotkeyAction action)
{
    hotkeys_.save(action, std::nullopt);
    // While a field records, registering is left to endRecording; doing it here would make the hot
    // keys live again in the middle of the recording.
    if (!recording_) {
        hotkeys_.setSuspended(false);
        hotkeys_.registerAll();
    }
    onChange();
}

std::string HotkeyRecorder::fieldLabel(const std::optional<HotkeyCombo>& combo, bool recording)
{
    if (recording) return settingsRowText("Type shortcut…");
    if (!combo) return settingsRowText("Record shortcut");
    return combo->symbols();
}

std::string HotkeyRecorder::spokenValue(const std::optional<HotkeyCombo>& combo)
{
    if (!combo) return settingsRowText("not set");
    std::string spoken;
    for (const auto& word : HotkeyCombo::modifierWords(combo->modifiers)) spoken += word + " ";
    return spoken + HotkeyCombo::spokenKey(combo->keyCode);
}

HotkeyRecorder::Stroke HotkeyRecorder::fieldStroke(
    bool recording, bool invalid, bool reduceMotion, bool increasedContrast)
{
    // Red appears only under reduced motion, where rejectHotkey skips the shake and the refusal
    // needs another sign.
    if (recording) return invalid && reduceMotion ? Stroke::red : Stroke::accent;
    return increasedContrast ? Stroke::ink : Stroke::none;
}

} // namespace bexo
