#pragma once
// Whether Xfce's panel is drawn dark. Xfce 4.18 draws its panel dark by
// default ("dark-mode" in xfconf's xfce4-panel channel) over a light
// theme, so the desktop's light or dark appearance does not say what the
// tray icon sits on. On an Xfce session the watch asks xfconfd once,
// without waiting, and follows the setting as it changes; elsewhere it
// asks nothing and knows nothing.

#include <functional>
#include <optional>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>

namespace bexo {

class XfcePanelWatch : public QObject {
    Q_OBJECT
public:
    // `currentDesktop` is XDG_CURRENT_DESKTOP (a colon-separated list, any case).
    XfcePanelWatch(const QString& currentDesktop, QDBusConnection bus, QObject* parent = nullptr);

    static bool xfce(const QString& currentDesktop);

    // The panel's dark-mode once xfconfd told it; none before, on another
    // desktop, and where xfconfd does not hold the setting.
    std::optional<bool> dark() const { return dark_; }
    // Called each time `dark()` changes.
    std::function<void()> onChange = [] {};

private Q_SLOTS:
    // PropertyChanged (channel, property, value) and PropertyRemoved
    // (channel, property), read from the message itself.
    void propertyChanged(const QDBusMessage& signal);
    void propertyRemoved(const QDBusMessage& signal);

private:
    void take(std::optional<bool> dark);
    static bool aboutDarkMode(const QDBusMessage& signal);

    QDBusConnection bus_;
    std::optional<bool> dark_;
    // A change told before the first answer arrives is newer than it.
    bool told_ = false;
};

} // namespace bexo
