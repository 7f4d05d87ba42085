// Xfce's panel darkness read from a small xfconfd on the test's own bus:
// asked once on an Xfce session, followed as it changes, never asked
// elsewhere.

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusVariant>
#include <QObject>

#include <optional>

#include "SessionWait.h"
#include "ui/tray/XfcePanelWatch.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

// xfconfd's GetProperty and its change signals, on a connection of its own.
class FakeXfconf : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.xfce.Xfconf")
public:
    // Without a value the property counts as missing and GetProperty() answers with an error, as
    // on a panel that lacks the setting.
    explicit FakeXfconf(std::optional<bool> darkMode)
        : darkMode_(darkMode)
        , bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-xfconf")))
    {
    }
    ~FakeXfconf() override
    {
        bus_.unregisterObject(QStringLiteral("/org/xfce/Xfconf"));
        bus_.unregisterService(QStringLiteral("org.xfce.Xfconf"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-xfconf"));
    }

    bool start()
    {
        // Exports only what is marked Q_SCRIPTABLE, so change() and remove() can't be called over
        // the bus. The name follows the object, so a client that finds the name can ask at once.
        return bus_.registerObject(QStringLiteral("/org/xfce/Xfconf"), this,
                   QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportScriptableSignals)
            && bus_.registerService(QStringLiteral("org.xfce.Xfconf"));
    }
    // Counts each GetProperty() call, failed ones included.
    int asked = 0;

    // Only sends the signal: the stored value stays, and a new GetProperty() would still answer
    // the old one. A watch that asked again instead of following the signals would therefore show
    // the wrong state.
    void change(const QString& channel, const QString& property, const QVariant& value)
    {
        Q_EMIT PropertyChanged(channel, property, QDBusVariant(value));
    }
    void remove(const QString& channel, const QString& property) { Q_EMIT PropertyRemoved(channel, property); }

public Q_SLOTS:
    Q_SCRIPTABLE QDBusVariant GetProperty(const QString& channel, const QString& property)
    {
        ++asked;
        if (channel != QLatin1String("xfce4-panel") || property != QLatin1String("/panels/dark-mode") || !darkMode_) {
            // With an error reply sent, Qt drops the empty value returned below.
            sendErrorReply(
                QStringLiteral("org.xfce.Xfconf.Error.PropertyNotFound"), QStringLiteral("no such property"));
            return {};
        }
        return QDBusVariant(*darkMode_);
    }

Q_SIGNALS:
    Q_SCRIPTABLE void PropertyChanged(const QString& channel, const QString& property, const QDBusVariant& value);
    Q_SCRIPTABLE void PropertyRemoved(const QString& channel, const QString& property);

private:
    std::optional<bool> darkMode_;
    QDBusConnection bus_;
};

TEST(XfcePanelWatch, OnXfceThePanelsDarkModeIsReadAndFollowed)
{
    FakeXfconf xfconf(true);
    // The name must be owned before the watch is made, because the test allows it just one
    // question.
    ASSERT_TRUE(xfconf.start());
    XfcePanelWatch watch(QStringLiteral("XFCE"), QDBusConnection::sessionBus());
    int changes = 0;
    // Set after the watch is built, yet the first answer must count as a change, so that answer
    // has to arrive later through the event loop. The fake lives on this thread too and could not
    // reply to a watch that blocked it.
    watch.onChange = [&] { ++changes; };
    ASSERT_TRUE(waitFor([&] { return watch.dark().has_value(); })) << "xfconfd's answer never arrived";
    EXPECT_EQ(watch.dark(), std::optional<bool>(true)) << "Xfce's default panel is dark over a light theme";
    EXPECT_EQ(changes, 1);

    xfconf.change(QStringLiteral("xfce4-panel"), QStringLiteral("/panels/dark-mode"), false);
    // Light is a known value of false, different from having no value at all.
    ASSERT_TRUE(waitFor([&] { return watch.dark() == std::optional<bool>(false); })) << "the switch to light";
    EXPECT_EQ(changes, 2);

    // Another channel's or property's change leaves it.
    xfconf.change(QStringLiteral("xsettings"), QStringLiteral("/panels/dark-mode"), true);
    // Each signal misses in one part: the one above has the right property in another channel,
    // this one the right channel with another property.
    xfconf.change(QStringLiteral("xfce4-panel"), QStringLiteral("/panels/panel-1/size"), 30);
    // Waits its full 300 ms, long enough for a wrongly accepted signal to show up in the checks
    // that follow.
    settle();
    EXPECT_EQ(watch.dark(), std::optional<bool>(false));
    EXPECT_EQ(changes, 2);

    // Reset to its default: the panel's word is gone, the desktop's look decides.
    xfconf.remove(QStringLiteral("xfce4-panel"), QStringLiteral("/panels/dark-mode"));
    ASSERT_TRUE(waitFor([&] { return !watch.dark().has_value(); }));
    // The fake would still answer true, so a count of 1 and no value together show that the
    // removal was taken from the signal alone.
    EXPECT_EQ(xfconf.asked, 1) << "asked once, then followed";
}

TEST(XfcePanelWatch, WithoutTheSettingOrOffXfceNothingIsKnown)
{
    {
        FakeXfconf xfconf(std::nullopt);
        ASSERT_TRUE(xfconf.start());
        XfcePanelWatch watch(QStringLiteral("XFCE"), QDBusConnection::sessionBus());
        // The count rises before the error reply has been sent, so the wait after it lets that
        // reply reach the watch before its state is checked.
        ASSERT_TRUE(waitFor([&] { return xfconf.asked == 1; }));
        settle();
        EXPECT_FALSE(watch.dark().has_value()) << "an older panel without dark-mode";
    }
    {
        // The first fake went with its block, which freed the bus name and the connection name
        // that this one takes again.
        FakeXfconf xfconf(true);
        ASSERT_TRUE(xfconf.start());
        XfcePanelWatch watch(QStringLiteral("GNOME"), QDBusConnection::sessionBus());
        // The very signal that counts on Xfce, sent to show that another desktop doesn't listen to
        // it either.
        xfconf.change(QStringLiteral("xfce4-panel"), QStringLiteral("/panels/dark-mode"), true);
        settle();
        EXPECT_EQ(xfconf.asked, 0) << "xfconfd is asked only on Xfce";
        EXPECT_FALSE(watch.dark().has_value());
    }
}

// The cases ask for a whole entry of the colon-separated list in any letter case: "Ubuntu:XFCE"
// matches by its second entry, while "XFCE4" only begins like one and must not match.
TEST(XfcePanelWatch, XfceIsNamedInTheDesktopList)
{
    const struct {
        const char* desktop;
        bool xfce;
    } cases[] = { { "XFCE", true }, { "xfce", true }, { "Ubuntu:XFCE", true }, { "GNOME", false }, { "XFCE4", false },
        { "", false } };
    for (const auto& c : cases) EXPECT_EQ(XfcePanelWatch::xfce(QString::fromUtf8(c.desktop)), c.xfce) << c.desktop;
}

} // namespace

#include "XfcePanelWatchSessionTest.moc"
