/*
 * Tracks the panel's dark-mode setting in xfconf over D-Bus. The constructor subscribes to both
 * signals, then sends one asynchronous query; the reply and the signals all end in take(), which
 * calls onChange only for a real change. Once a signal has spoken, told_ makes a late reply count
 * for nothing.
 */
#include "ui/tray/XfcePanelWatch.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace bexo {

namespace {

const QString kService = QStringLiteral("org.xfce.Xfconf");
const QString kPath = QStringLiteral("/org/xfce/Xfconf");
const QString kInterface = QStringLiteral("org.xfce.Xfconf");
const QString kChannel = QStringLiteral("xfce4-panel");
const QString kProperty = QStringLiteral("/panels/dark-mode");

// Only a true boolean counts; a number or a string becomes "not known" and is not converted.
std::optional<bool> boolOf(const QVariant& value)
{
    if (value.typeId() != QMetaType::Bool) return std::nullopt;
    return value.toBool();
}

} // namespace

// Whole names are compared, so "GNOME:XFCE" matches and "xfce4" does not.
bool XfcePanelWatch::xfce(const QString& currentDesktop)
{
    for (const QString& name : currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (name.compare(QLatin1String("xfce"), Qt::CaseInsensitive) == 0) return true;
    return false;
}

XfcePanelWatch::XfcePanelWatch(const QString& currentDesktop, QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , bus_(std::move(bus))
{
    if (!xfce(currentDesktop) || !bus_.isConnected()) return;
    // Subscribing comes before asking, so a change made in between is not missed.
    bus_.connect(
        kService, kPath, kInterface, QStringLiteral("PropertyChanged"), this, SLOT(propertyChanged(QDBusMessage)));
    bus_.connect(
        kService, kPath, kInterface, QStringLiteral("PropertyRemoved"), this, SLOT(propertyRemoved(QDBusMessage)));
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("GetProperty"));
    call << kChannel << kProperty;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    // With this object as context, the handler does not run once the watch is destroyed.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* done) {
        done->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *done;
        // No xfconfd, or no such setting (an older panel): nothing known.
        if (told_ || reply.isError()) return;
        take(boolOf(reply.value().variant()));
    });
}

// The signals cover other channels and properties too. The count is checked first, so a short
// message is turned down before its arguments are indexed.
bool XfcePanelWatch::aboutDarkMode(const QDBusMessage& signal)
{
    const QVariantList args = signal.arguments();
    return args.size() >= 2 && args[0].toString() == kChannel && args[1].toString() == kProperty;
}

void XfcePanelWatch::propertyChanged(const QDBusMessage& signal)
{
    if (!aboutDarkMode(signal) || signal.arguments().size() < 3) return;
    told_ = true;
    take(boolOf(qvariant_cast<QDBusVariant>(signal.arguments()[2]).variant()));
}

void XfcePanelWatch::propertyRemoved(const QDBusMessage& signal)
{
    if (!aboutDarkMode(signal)) return;
    told_ = true;
    take(std::nullopt);
}

void XfcePanelWatch::take(std::optional<bool> dark)
{
    // None and false differ here, so a first answer of "not dark" is reported as well.
    if (dark == dark_) return;
    dark_ = dark;
    onChange();
}

} // namespace bexo
