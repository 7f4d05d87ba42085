#pragma once
// A settings row that opens a sub-page: icon, title, the current value
// (muted, never wrapping) and a chevron. The whole row is the button.

#include <functional>
#include <optional>
#include <string>

#include "ui/controls/HoverRow.h"
#include "ui/controls/Tint.h"

namespace bexo {

class KitLabel;

class LinkRow : public HoverRow {
    Q_OBJECT
public:
    LinkRow(const std::string& icon, Tint tint, const QString& title, std::optional<QString> value,
        std::function<void()> action, QWidget* parent = nullptr);

    KitLabel* titleLabel() const { return title_; }
    // Absent when the value is absent or empty.
    KitLabel* valueLabel() const { return value_; }

private:
    KitLabel* title_ = nullptr;
    KitLabel* value_ = nullptr;
};

} // namespace bexo
