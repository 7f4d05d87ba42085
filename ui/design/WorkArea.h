#pragma once
// The part of a screen windows may use: Qt's available geometry (the
// window manager's _NET_WORKAREA), cut under sway to the visible
// workspace's rect, which leaves out waybar's or swaybar's exclusive zone
// that XWayland never learns. sway is asked over its IPC socket ($SWAYSOCK)
// without waiting: at the first use, when a screen changes and whenever a
// caller asks again (a window about to show); until it answers, Qt's area
// holds. Tells its observers when the area changed.

#include <QByteArray>
#include <QObject>
#include <QRect>

#include <vector>

#include "app/tray/ScreenGeometry.h"

class QLocalSocket;
class QScreen;

namespace bexo {

class WorkArea final : public QObject {
    Q_OBJECT
public:
    static WorkArea& instance();

    // The screen's area for windows; the primary screen's for none.
    static QRect of(const QScreen* screen);
    // Asks the compositor again (nothing without sway).
    void refresh();

Q_SIGNALS:
    void changed();

private:
    WorkArea();
    void read();

    QLocalSocket* socket_ = nullptr;
    QByteArray pending_;
    std::vector<ScreenRect> workspaces_;
    bool asking_ = false;
};

} // namespace bexo
