#pragma once
// A settings row's icon: an ink symbol at 12 points semibold, centred on a
// 26-point tinted rounded square.

#include <string>

#include <QWidget>

#include "ui/controls/SoftTint.h"

namespace bexo {

class SoftSettingsIcon : public QWidget {
    Q_OBJECT
public:
    SoftSettingsIcon(std::string systemImage, SoftTint tint, QWidget* parent = nullptr);

    static constexpr int side = 26;
    static constexpr int radius = 8;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::string systemImage_;
    SoftTint tint_;
};

} // namespace bexo
