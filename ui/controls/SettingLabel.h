#pragma once
// A settings row's title (at most two lines) over its detail (at most four,
// muted), taking all the width the row's icon and control leave.

#include <optional>

#include <QWidget>

namespace bexo {

class KitLabel;

class SettingLabel : public QWidget {
    Q_OBJECT
public:
    SettingLabel(const QString& title, const std::optional<QString>& detail, QWidget* parent = nullptr);

    KitLabel* titleLabel() const { return title_; }
    // Absent when the detail is absent or empty.
    KitLabel* detailLabel() const { return detail_; }

private:
    KitLabel* title_ = nullptr;
    KitLabel* detail_ = nullptr;
};

} // namespace bexo
