#pragma once
// Tells the status item when the desktop switches between light and dark:
// the desktop portal's color-scheme setting when it changes, and Qt's
// palette otherwise. The status item then redraws with the other tint.

#include <functional>

#include <QObject>
#include <QVariant>

class QDBusVariant;

namespace bexo {

class MenuBarAppearanceWatch : public QObject {
    Q_OBJECT
public:
    explicit MenuBarAppearanceWatch(QObject* parent = nullptr);

    std::function<void()> onChange = [] {};

    // Whether a portal setting change names the appearance.
    static bool namesColorScheme(const QString& settingsNamespace, const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void settingChanged(const QString& settingsNamespace, const QString& key, const QDBusVariant& value);
};

} // namespace bexo
