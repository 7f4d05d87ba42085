#pragma once
// A settings row's icon: an ink symbol at 12 points semibold, centred on a
// 26-point tinted rounded square.

#include <string>

#include <QWidget>

#include "ui/controls/Tint.h"

namespace bexo {

class SettingsIcon : public QWidget {
    Q_OBJECT
public:
    SettingsIcon(std::string systemImage, Tint tint, QWidget* parent = nullptr);

    static constexpr int side = 26;
    static constexpr int radius = 8;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::string systemImage_;
    Tint tint_;
};

} // namespace bexo
