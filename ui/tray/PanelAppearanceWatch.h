#pragma once
// Tells the status item when the desktop switches between light and dark:
// the desktop portal's color-scheme setting when it changes, and Qt's
// palette otherwise. The status item then redraws with the other tint.

#include <functional>

#include <QObject>

namespace bexo {

class PanelAppearanceWatch : public QObject {
    Q_OBJECT
public:
    explicit PanelAppearanceWatch(QObject* parent = nullptr);

    std::function<void()> onChange = [] {};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace bexo
