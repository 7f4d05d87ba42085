#pragma once
// A settings row that hosts any control under its label: icon and label on
// the first line, the control below. Not a button: the control takes its
// own input.

#include <optional>
#include <string>

#include <QWidget>

#include "ui/controls/SoftTint.h"

namespace bexo {

class SoftSettingLabel;

class SoftControlRow : public QWidget {
    Q_OBJECT
public:
    SoftControlRow(const std::string& icon, SoftTint tint, const QString& title, std::optional<QString> detail,
        QWidget* control, QWidget* parent = nullptr);

    QWidget* control() const { return control_; }
    SoftSettingLabel* label() const { return label_; }

private:
    SoftSettingLabel* label_ = nullptr;
    QWidget* control_ = nullptr;
};

} // namespace bexo
