#pragma once
// A settings row that opens a sub-page: icon, title, the current value
// (muted, never wrapping) and a chevron. The whole row is the button.

#include <functional>
#include <optional>
#include <string>

#include "ui/controls/SoftHoverRow.h"
#include "ui/controls/SoftTint.h"

namespace bexo {

class SoftLabel;

class SoftLinkRow : public SoftHoverRow {
    Q_OBJECT
public:
    SoftLinkRow(const std::string& icon, SoftTint tint, const QString& title, std::optional<QString> value,
        std::function<void()> action, QWidget* parent = nullptr);

    SoftLabel* titleLabel() const { return title_; }
    // Absent when the value is absent or empty.
    SoftLabel* valueLabel() const { return value_; }

private:
    SoftLabel* title_ = nullptr;
    SoftLabel* value_ = nullptr;
};

} // namespace bexo
