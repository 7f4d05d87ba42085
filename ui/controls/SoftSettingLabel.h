#pragma once
// A settings row's title (at most two lines) over its detail (at most four,
// muted), taking all the width the row's icon and control leave.

#include <optional>

#include <QWidget>

namespace bexo {

class SoftLabel;

class SoftSettingLabel : public QWidget {
    Q_OBJECT
public:
    SoftSettingLabel(const QString& title, const std::optional<QString>& detail, QWidget* parent = nullptr);

    SoftLabel* titleLabel() const { return title_; }
    // Absent when the detail is absent or empty.
    SoftLabel* detailLabel() const { return detail_; }

private:
    SoftLabel* title_ = nullptr;
    SoftLabel* detail_ = nullptr;
};

} // namespace bexo
