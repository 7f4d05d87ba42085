#pragma once
// A settings row that hosts any control under its label: icon and label on
// the first line, the control below. Not a button: the control takes its
// own input.

#include <optional>
#include <string>

#include <QWidget>

#include "ui/controls/Tint.h"

namespace bexo {

class SettingLabel;

class ControlRow : public QWidget {
    Q_OBJECT
public:
    ControlRow(const std::string& icon, Tint tint, const QString& title, std::optional<QString> detail,
        QWidget* control, QWidget* parent = nullptr);

    QWidget* control() const { return control_; }
    SettingLabel* label() const { return label_; }

private:
    SettingLabel* label_ = nullptr;
    QWidget* control_ = nullptr;
};

} // namespace bexo
