#pragma once
// The desktop's screens as the notch reads them, from Qt's screen list in
// desktop space. A built-in screen is a laptop panel output (eDP, LVDS or
// DSI); Linux reports no camera housing on any screen, so no top inset and
// no top areas. Tells its observers when screens come, go or change size.

#include <QObject>

#include "app/devices/notch/NotchScreen.h"

class QScreen;

namespace bexo {

class DesktopScreenInfoSource final : public QObject, public ScreenInfoSource {
    Q_OBJECT
public:
    explicit DesktopScreenInfoSource(QObject* parent = nullptr);

    std::vector<ScreenInfo> screens() const override;

    // Whether an output of that name is a laptop's own panel.
    static bool isBuiltInOutput(const QString& name);

private:
    void watch(QScreen* screen);
};

} // namespace bexo
