#pragma once
// A settings row that is one switch: an optional icon, the title and detail,
// and the drawn switch. A click flips the bound flag and plays the
// level-change haptic; a disabled row ignores clicks (only its switch dims).

#include <optional>
#include <string>

#include "app/controls/Binding.h"
#include "ui/controls/SoftHoverRow.h"
#include "ui/controls/SoftTint.h"

namespace bexo {

class SoftSwitch;
class SoftSettingLabel;

class SoftToggleRow : public SoftHoverRow {
    Q_OBJECT
public:
    SoftToggleRow(std::optional<std::string> icon, SoftTint tint, const QString& title, std::optional<QString> detail,
        Binding<bool> isOn, bool disabled, QWidget* parent = nullptr);

    // Reads the bound flag again (after the caller changed it).
    void refresh();
    void setDisabledRow(bool disabled);

    SoftSwitch* switchView() const { return switch_; }
    SoftSettingLabel* label() const { return label_; }
    QWidget* icon() const { return icon_; }
    // "On" or "Off", as assistive technology hears the row's value.
    QString spokenValue() const;
    bool isOn() const { return isOn_(); }

private:
    Binding<bool> isOn_;
    QWidget* icon_ = nullptr;
    SoftSettingLabel* label_ = nullptr;
    SoftSwitch* switch_ = nullptr;
};

} // namespace bexo
