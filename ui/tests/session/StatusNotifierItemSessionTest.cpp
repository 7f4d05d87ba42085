// The tray icon's signals as a panel host hears them on the test's own bus:
// each new tooltip and picture arrives once, from the item's own name, path
// and interface, and none is left behind while the host is asking the item
// for its properties at the same time.

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QIcon>
#include <QObject>

#include <vector>

#include "SessionWait.h"
#include "ui/tray/StatusNotifierItem.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

constexpr const char* kItemConnection = "bexo-test-status-item";
constexpr const char* kHostConnection = "bexo-test-status-host";

// What a host counts of the item's change signals.
class HostEars : public QObject {
    Q_OBJECT
public:
    int toolTips = 0;
    int icons = 0;
    std::vector<QDBusMessage> heard;
public Q_SLOTS:
    void newToolTip(const QDBusMessage& message)
    {
        ++toolTips;
        heard.push_back(message);
    }
    void newIcon(const QDBusMessage& message)
    {
        ++icons;
        heard.push_back(message);
    }
};

struct StatusNotifierItemSessionTest : ::testing::Test {
    QDBusConnection itemBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, kItemConnection);
    QDBusConnection hostBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, kHostConnection);
    HostEars ears;

    ~StatusNotifierItemSessionTest() override
    {
        QDBusConnection::disconnectFromBus(kHostConnection);
        QDBusConnection::disconnectFromBus(kItemConnection);
    }

    // Listens as a host does: to the item's name, on its path and interface.
    bool listen()
    {
        const QString name = itemBus.baseService();
        const QString path = QString::fromLatin1(StatusNotifierItem::itemPath);
        const QString interface = QStringLiteral("org.kde.StatusNotifierItem");
        return hostBus.connect(
                   name, path, interface, QStringLiteral("NewToolTip"), &ears, SLOT(newToolTip(QDBusMessage)))
            && hostBus.connect(name, path, interface, QStringLiteral("NewIcon"), &ears, SLOT(newIcon(QDBusMessage)));
    }

    QDBusMessage readToolTip() const
    {
        QDBusMessage get = QDBusMessage::createMethodCall(itemBus.baseService(),
            QString::fromLatin1(StatusNotifierItem::itemPath), QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"));
        get << QStringLiteral("org.kde.StatusNotifierItem") << QStringLiteral("ToolTip");
        return get;
    }
};

} // namespace

TEST_F(StatusNotifierItemSessionTest, AHostHearsEachNewTooltipAndPictureOnceFromTheItemsOwnName)
{
    ASSERT_TRUE(itemBus.isConnected() && hostBus.isConnected()) << "no session bus";
    StatusNotifierItem item(itemBus);
    ASSERT_TRUE(listen());

    item.setToolTip("Bexo", "Bexo 4:59", "Bexo 4:59");
    ASSERT_TRUE(waitFor([&] { return ears.toolTips == 1; }));
    // What the host reads on hearing it is the new text.
    QDBusPendingCall read = hostBus.asyncCall(readToolTip());
    ASSERT_TRUE(waitFor([&] { return read.isFinished(); }));
    ASSERT_FALSE(read.isError()) << read.error().message().toStdString();
    const auto tip = qdbus_cast<StatusToolTip>(read.reply().arguments().value(0).value<QDBusVariant>().variant());
    EXPECT_EQ(tip.text, "Bexo 4:59");

    item.setToolTip("Bexo", "Bexo 4:59", "Bexo 4:59");
    item.setIcon(QIcon());
    ASSERT_TRUE(waitFor([&] { return ears.icons == 1; }));
    settle();
    EXPECT_EQ(ears.toolTips, 1) << "the same tooltip again is not told";
    EXPECT_EQ(ears.icons, 1);

    // Each later one is the same signal again, whole.
    item.setToolTip("Bexo", "Bexo 4:58", "Bexo 4:58");
    item.setIcon(QIcon());
    item.setToolTip("Bexo", "Bexo 4:57", "Bexo 4:57");
    ASSERT_TRUE(waitFor([&] { return ears.toolTips == 3 && ears.icons == 2; }));
    ASSERT_EQ(ears.heard.size(), 5u);
    const std::vector<QString> members { "NewToolTip", "NewIcon", "NewToolTip", "NewIcon", "NewToolTip" };
    for (std::size_t i = 0; i < members.size(); ++i) {
        const QDBusMessage& signal = ears.heard[i];
        EXPECT_EQ(signal.type(), QDBusMessage::SignalMessage);
        EXPECT_EQ(signal.member(), members[i]) << i;
        EXPECT_EQ(signal.path(), QString::fromLatin1(StatusNotifierItem::itemPath));
        EXPECT_EQ(signal.interface(), "org.kde.StatusNotifierItem");
        EXPECT_EQ(signal.service(), itemBus.baseService());
        EXPECT_TRUE(signal.arguments().isEmpty());
    }
}

TEST_F(StatusNotifierItemSessionTest, NoSignalIsLeftUnsentWhileTheHostAsksTheItemMeanwhile)
{
    ASSERT_TRUE(itemBus.isConnected() && hostBus.isConnected()) << "no session bus";
    StatusNotifierItem item(itemBus);
    ASSERT_TRUE(listen());

    // The host's questions keep the item's connection reading while the
    // tooltips are written: each one still goes out at once.
    constexpr int kSeconds = 300;
    std::vector<QDBusPendingCall> reads;
    for (int second = 0; second < kSeconds; ++second) {
        if (second % 3 == 0) reads.push_back(hostBus.asyncCall(readToolTip()));
        item.setToolTip("Bexo", QStringLiteral("Bexo 0:%1").arg(second), QString());
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(waitFor([&] { return ears.toolTips == kSeconds; })) << ears.toolTips << " of " << kSeconds;
    EXPECT_TRUE(waitFor([&] {
        for (const auto& call : reads)
            if (!call.isFinished()) return false;
        return true;
    }));
    for (const auto& call : reads) EXPECT_FALSE(call.isError()) << call.error().message().toStdString();
}

#include "StatusNotifierItemSessionTest.moc"
