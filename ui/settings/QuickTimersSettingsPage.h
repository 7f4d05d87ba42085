#pragma once
// The Quick timers sub-page: one length field per quick-timer preset, side
// by side, and the button that restores the built-in three, in one
// untitled section with its footer.

#include <memory>
#include <vector>

#include <QWidget>

#include "core/foundation/Signal.h"
#include "core/foundation/Uuid.h"

class QHBoxLayout;

namespace bexo {

class PresetSettingsField;
class SettingsFieldCommit;
class SettingsHaptics;
class TimerModel;

// One length field per quick preset, side by side; a new list (reset,
// sync) brings new fields, a new length alone is the field's business.
class PresetFieldsRow : public QWidget {
    Q_OBJECT
public:
    PresetFieldsRow(std::shared_ptr<TimerModel> model, SettingsHaptics* haptics, SettingsFieldCommit* commit,
        QWidget* parent = nullptr);
    const std::vector<PresetSettingsField*>& fields() const { return fields_; }

private:
    void fill();

    std::shared_ptr<TimerModel> model_;
    SettingsHaptics* haptics_;
    SettingsFieldCommit* commit_;
    QHBoxLayout* line_ = nullptr;
    std::vector<PresetSettingsField*> fields_;
    std::vector<Uuid> shownIDs_;
    Subscription presets_;
};

class QuickTimersSettingsPage : public QWidget {
    Q_OBJECT
public:
    QuickTimersSettingsPage(std::shared_ptr<TimerModel> model, SettingsHaptics* haptics, SettingsFieldCommit* commit,
        QWidget* parent = nullptr);

    const std::vector<PresetSettingsField*>& fields() const { return fieldRow_->fields(); }
    QWidget* resetButton() const { return reset_; }
    // Restores the built-in presets, then plays the level-change tap.
    void reset();

private:
    std::shared_ptr<TimerModel> model_;
    SettingsHaptics* haptics_;
    PresetFieldsRow* fieldRow_ = nullptr;
    QWidget* reset_ = nullptr;
    Subscription presets_;
};

} // namespace bexo
