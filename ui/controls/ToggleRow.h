#pragma once
// A settings row that is one switch: an optional icon, the title and detail,
// and the drawn switch. A click flips the bound flag and plays the
// level-change haptic; a disabled row ignores clicks (only its switch dims).

#include <optional>
#include <string>

#include "app/controls/Binding.h"
#include "ui/controls/HoverRow.h"
#include "ui/controls/Tint.h"

namespace bexo {

class KitSwitch;
class SettingLabel;

class ToggleRow : public HoverRow {
    Q_OBJECT
public:
    ToggleRow(std::optional<std::string> icon, Tint tint, const QString& title, std::optional<QString> detail,
        Binding<bool> isOn, bool disabled, QWidget* parent = nullptr);

    // Reads the bound flag again (after the caller changed it).
    void refresh();
    void setDisabledRow(bool disabled);

    KitSwitch* switchView() const { return switch_; }
    SettingLabel* label() const { return label_; }
    QWidget* icon() const { return icon_; }
    // "On" or "Off", as assistive technology hears the row's value.
    QString spokenValue() const;
    bool isOn() const { return isOn_(); }

private:
    Binding<bool> isOn_;
    QWidget* icon_ = nullptr;
    SettingLabel* label_ = nullptr;
    KitSwitch* switch_ = nullptr;
};

} // namespace bexo
