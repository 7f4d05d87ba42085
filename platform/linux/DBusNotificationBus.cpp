/*
 * Talks to the desktop's notification server over the session bus, sending requests without
 * waiting for their answers and passing the server's signals on. The bus object builds the
 * requests, while a private Qt object, the watcher, receives answers and signals and writes owner_
 * and busID_ back into it. Following the server starts only after the launch. A valid answer
 * records its sender as the owner before the caller's reply runs, so a reply that asks for
 * serverOwner() sees the server that answered.
 */
#include "platform/linux/DBusNotificationBus.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include "platform/linux/AfterLaunch.h"

namespace bexo {

namespace {

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

QDBusMessage call(const char* method)
{
    return QDBusMessage::createMethodCall(
        DBusNotificationBus::kService, DBusNotificationBus::kPath, DBusNotificationBus::kInterface, method);
}

} // namespace

// The Qt side: the name watcher and the receivers of the server's signals.
class DBusNotificationWatcher final : public QObject {
    Q_OBJECT

public:
    explicit DBusNotificationWatcher(DBusNotificationBus& bus)
        : bus_(bus)
        , connection_(QDBusConnection::sessionBus())
    {
        // Nothing is shown before the launch is done, so nothing is
        // answered or closed before then either.
        afterLaunch(this, [this] { follow(); });
    }

    QDBusConnection& connection() { return connection_; }

    // Called from the constructor's deferred work. It subscribes first and asks for the current
    // owner afterwards, so a change between the two is not missed.
    void follow()
    {
        followed_ = true;
        names_.setWatchMode(QDBusServiceWatcher::WatchForOwnerChange);
        names_.setConnection(connection_);
        names_.addWatchedService(DBusNotificationBus::kService);
        // The last argument is the new owner, empty when the server leaves the bus; owner_ is
        // cleared then, and serverInstance() answers with an empty string.
        QObject::connect(&names_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& owner) { bus_.owner_ = owner.toStdString(); });
        // Qt passes on only what the current owner of the name sends.
        connection_.connect(DBusNotificationBus::kService, DBusNotificationBus::kPath, DBusNotificationBus::kInterface,
            "ActionInvoked", this, SLOT(actionInvoked(QDBusMessage)));
        connection_.connect(DBusNotificationBus::kService, DBusNotificationBus::kPath, DBusNotificationBus::kInterface,
            "NotificationClosed", this, SLOT(notificationClosed(QDBusMessage)));
        if (connection_.isConnected() && connection_.interface()) {
            askBusID();
            // The name watcher reports only later changes, so the present owner is asked for here.
            // With no server running the reply is an error and owner_ stays as it is.
            auto pending = connection_.interface()->asyncCall("GetNameOwner", QString(DBusNotificationBus::kService));
            watch(pending, [this](QDBusPendingCallWatcher& w) {
                QDBusPendingReply<QString> reply = w;
                if (reply.isValid()) bus_.owner_ = reply.value().toStdString();
            });
        }
    }

    // Runs done when the call finishes, with a reply or an error. The call's watcher is a child of
    // this object, so destroying the bus drops the answers still out and their callbacks do not
    // run. It is freed with deleteLater because it is still emitting its signal at that point.
    template <class Done> void watch(const QDBusPendingCall& pending, Done done)
    {
        auto* watcher = new QDBusPendingCallWatcher(pending, this);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, this, [done](QDBusPendingCallWatcher* w) {
            done(*w);
            w->deleteLater();
        });
    }

    // The bus's own id, asked once. The bus answers it itself, so its answer
    // comes before that of any call to the server made after it.
    void askBusID()
    {
        // Not before the launch is done: the first calls wait for the bus.
        if (!followed_ || askedBusID_ || !connection_.isConnected()) return;
        // Set before the answer, so that a second caller sends nothing while the question is out;
        // a failed answer clears it and the next call asks again.
        askedBusID_ = true;
        QDBusMessage getId = QDBusMessage::createMethodCall(
            "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetId");
        watch(connection_.asyncCall(getId), [this](QDBusPendingCallWatcher& w) {
            QDBusPendingReply<QString> reply = w;
            if (reply.isValid())
                bus_.busID_ = reply.value().left(64).toStdString();
            else
                askedBusID_ = false;
        });
    }

    // The server answered: whoever sent the reply owns the name now.
    void noteReplier(const QDBusPendingCallWatcher& watcher)
    {
        // For a received reply, service() is the sender's unique bus name, such as :1.42, not the
        // well-known name the call was addressed to.
        const QString sender = watcher.reply().service();
        if (!sender.isEmpty()) bus_.owner_ = sender.toStdString();
    }

public Q_SLOTS:
    void actionInvoked(const QDBusMessage& message)
    {
        const auto args = message.arguments();
        if (args.size() != 2) return;
        bool ok = false;
        const std::uint32_t id = args.at(0).toUInt(&ok);
        if (!ok) return;
        // Bounded before use: an action key is a short name of our own.
        const QString key = args.at(1).toString().left(256);
        // The sender goes along so that a listener can compare it with serverOwner(); nothing is
        // compared here.
        bus_.actionInvoked.emit(id, key.toStdString(), message.service().toStdString());
    }
    void notificationClosed(const QDBusMessage& message)
    {
        const auto args = message.arguments();
        if (args.size() != 2) return;
        bool ok = false;
        const std::uint32_t id = args.at(0).toUInt(&ok);
        // An argument that is not a number gives 0, which lies outside 1 to 3 and becomes
        // undefined, as a reason of 7 would. A bad id drops the signal instead.
        const std::uint32_t reason = args.at(1).toUInt();
        if (!ok) return;
        const auto why
            = reason >= 1 && reason <= 3 ? NotificationCloseReason(reason) : NotificationCloseReason::undefined;
        bus_.notificationClosed.emit(id, why, message.service().toStdString());
    }

private:
    DBusNotificationBus& bus_;
    QDBusConnection connection_;
    QDBusServiceWatcher names_;
    bool followed_ = false;
    bool askedBusID_ = false;
};

DBusNotificationBus::DBusNotificationBus(
    std::string appName, std::string desktopEntry, std::string appIcon, std::string imagePath)
    : appName_(std::move(appName))
    , desktopEntry_(std::move(desktopEntry))
    , appIcon_(std::move(appIcon))
    , imagePath_(std::move(imagePath))
{
    watcher_ = std::make_unique<DBusNotificationWatcher>(*this);
}

DBusNotificationBus::~DBusNotificationBus() = default;

// Tries the size folders of each root, for example /usr/share/icons/hicolor/48x48/apps/name.png,
// and stops at the first hit. A name with a slash is refused, since it would be read as a path.
bool DBusNotificationBus::themeHoldsIcon(const std::string& name)
{
    if (name.empty() || name.find('/') != std::string::npos) return false;
    std::vector<std::filesystem::path> roots;
    const char* home = std::getenv("XDG_DATA_HOME");
    if (home && *home)
        roots.emplace_back(home);
    else if (const char* user = std::getenv("HOME"); user && *user)
        roots.push_back(std::filesystem::path(user) / ".local/share");
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    const std::string list = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";
    // Splits at colons and skips empty pieces: /a::/b gives /a and /b. When no colon is left, end
    // is the list's size, so start passes it and the loop ends.
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        if (end > start) roots.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    std::error_code ignored;
    for (const auto& root : roots) {
        const std::filesystem::path theme = root / "icons/hicolor";
        for (std::filesystem::directory_iterator size(theme, ignored), last; !ignored && size != last;
             size.increment(ignored))
            for (const char* ending : { ".svg", ".png" })
                if (std::filesystem::exists(size->path() / "apps" / (name + ending), ignored)) return true;
        ignored.clear();
    }
    return false;
}

std::string DBusNotificationBus::serverOwner() const
{
    return owner_;
}

std::string DBusNotificationBus::serverInstance() const
{
    // A unique name is unique only within one run of a bus, so the bus id goes in front. Until
    // both parts are known the answer is empty.
    if (busID_.empty() || owner_.empty()) return {};
    return busID_ + " " + owner_;
}

// None means that no valid answer came; an empty list means that the server answered and named
// nothing. Without a connection the reply runs before this method returns.
void DBusNotificationBus::capabilities(CapabilitiesReply reply)
{
    auto& connection = watcher_->connection();
    if (!connection.isConnected()) {
        reply(std::nullopt);
        return;
    }
    watcher_->askBusID();
    watcher_->watch(connection.asyncCall(call("GetCapabilities")), [this, reply](QDBusPendingCallWatcher& w) {
        QDBusPendingReply<QStringList> answer = w;
        if (!answer.isValid()) {
            reply(std::nullopt);
            return;
        }
        watcher_->noteReplier(w);
        std::vector<std::string> found;
        // A server names a handful; more is not a server we understand.
        for (const QString& capability : answer.value().mid(0, 64)) found.push_back(capability.left(64).toStdString());
        reply(std::move(found));
    });
}

void DBusNotificationBus::notify(const NotificationMessage& message, NotifyReply reply)
{
    auto& connection = watcher_->connection();
    if (!connection.isConnected()) {
        reply(std::nullopt, "no session bus");
        return;
    }
    QStringList actions;
    // The protocol takes one flat list with key and label in turn, so two actions make four
    // strings.
    for (const auto& [key, label] : message.actions) actions << qs(key) << qs(label);
    QVariantMap hints;
    // The server expects the urgency as a byte; a plain int would travel as a different D-Bus
    // type.
    hints.insert("urgency", QVariant::fromValue<uchar>(message.urgency));
    if (message.soundFile) hints.insert("sound-file", qs(*message.soundFile));
    if (message.suppressSound) hints.insert("suppress-sound", true);
    if (!desktopEntry_.empty()) hints.insert("desktop-entry", qs(desktopEntry_));
    if (!iconInTheme_) iconInTheme_ = themeHoldsIcon(appIcon_);
    if (!*iconInTheme_ && !imagePath_.empty()) hints.insert("image-path", qs(imagePath_));

    QDBusMessage request = call("Notify");
    request << qs(appName_) << uint(message.replacesID) << qs(appIcon_) << qs(message.summary) << qs(message.body)
            << actions << hints << int(message.expireTimeout);
    watcher_->watch(connection.asyncCall(request), [this, reply](QDBusPendingCallWatcher& w) {
        QDBusPendingReply<uint> answer = w;
        if (!answer.isValid()) {
            const QString text = answer.error().message().isEmpty() ? answer.error().name() : answer.error().message();
            reply(std::nullopt, text.left(512).toStdString());
            return;
        }
        watcher_->noteReplier(w);
        reply(std::uint32_t(answer.value()), "");
    });
}

void DBusNotificationBus::close(std::uint32_t id)
{
    auto& connection = watcher_->connection();
    if (!connection.isConnected()) return;
    QDBusMessage request = call("CloseNotification");
    request << uint(id);
    // No answer is watched, so a failed close is not reported to the caller.
    connection.asyncCall(request);
}

} // namespace bexo

#include "DBusNotificationBus.moc"
