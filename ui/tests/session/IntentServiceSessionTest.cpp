// The timer intents on a session bus of their own: a burst of 2,000 Add
// calls pipelined on one connection is answered in full, makes no more
// timers than callers may make in a minute, and leaves the app answering;
// a change is answered once it is stored, and one that could not be
// stored says so.

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QElapsedTimer>

#include <optional>
#include <string>

#include "SessionTimerModel.h"
#include "SessionWait.h"
#include "app/AppInfo.h"
#include "app/intents/IntentCreationBudget.h"
#include "app/model/TimerModel.h"
#include "app/services/JournalCenterFactory.h"
#include "app/services/memory/MemoryNotificationService.h"
#include "app/services/memory/MemoryReminderScheduler.h"
#include "app/services/memory/MemorySoundPlayer.h"
#include "app/services/memory/MemoryToastController.h"
#include "platform/linux/QtScheduler.h"
#include "platform/memory/InMemoryPreferences.h"
#include "platform/memory/MemoryDisplaySleepPreventer.h"
#include "platform/memory/MemorySystemEvents.h"
#include "ui/shell/IntentService.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

constexpr const char* kServer = "bexo-test-intent-server";
constexpr const char* kClient = "bexo-test-intent-client";

std::shared_ptr<TimerModel> makeModel()
{
    return TimerModel::make(sessionModelDependencies());
}

// The app's service on a connection of its own, as the app offers it.
struct IntentServer {
    std::shared_ptr<TimerModel> model = makeModel();
    QObject busObject;
    QDBusConnection connection = QDBusConnection::connectToBus(QDBusConnection::SessionBus, kServer);

    IntentService* service = nullptr;

    IntentServer()
    {
        service = new IntentService(&busObject, [this] { return model; });
    }
    bool start()
    {
        return connection.registerObject(AppInfo::objectPath, &busObject, QDBusConnection::ExportAdaptors)
            && connection.registerService(AppInfo::busName);
    }
    ~IntentServer()
    {
        connection.unregisterService(AppInfo::busName);
        connection.unregisterObject(AppInfo::objectPath);
        QDBusConnection::disconnectFromBus(kServer);
    }
};

QDBusMessage intent(const char* method)
{
    return QDBusMessage::createMethodCall(AppInfo::busName, AppInfo::objectPath, IntentService::interfaceName, method);
}

} // namespace

TEST(IntentServiceSession, ABurstOfAddsIsAnsweredInFullAndMakesAtMostTheBudget)
{
    IntentServer server;
    ASSERT_TRUE(server.start());
    QDBusConnection client = QDBusConnection::connectToBus(QDBusConnection::SessionBus, kClient);
    ASSERT_TRUE(client.isConnected());

    constexpr int burst = 2000;
    std::vector<QDBusPendingCall> calls;
    calls.reserve(burst);
    QElapsedTimer since;
    since.start();
    for (int i = 0; i < burst; ++i)
        calls.push_back(client.asyncCall(intent("Add") << 3600.0 << QStringLiteral("Tea %1").arg(i), 120000));
    ASSERT_TRUE(waitFor(
        [&] { return std::all_of(calls.begin(), calls.end(), [](const QDBusPendingCall& c) { return c.isFinished(); }); },
        120000));
    RecordProperty("burst_ms", int(since.elapsed()));

    int done = 0, refused = 0;
    for (const auto& call : calls) {
        QDBusPendingReply<QString, QString> reply = call;
        ASSERT_TRUE(reply.isValid()) << reply.error().message().toStdString();
        if (reply.argumentAt<1>() == QLatin1String("done")) {
            ++done;
        } else {
            ++refused;
            EXPECT_EQ(reply.argumentAt<0>().toStdString(),
                "Too many timers were added in the last minute. Try again in a moment.");
            EXPECT_EQ(reply.argumentAt<1>(), QLatin1String("unchanged"));
        }
    }
    EXPECT_EQ(done, int(IntentCreationBudget::timersPerMinute));
    EXPECT_EQ(refused, burst - done);
    EXPECT_EQ(server.model->slots->size(), IntentCreationBudget::timersPerMinute);

    // The app still answers at once, and in the caller's language when asked.
    // (Asked without blocking: the service answers on this very thread.)
    QDBusPendingCall pending = client.asyncCall(intent("PauseIn") << QStringLiteral("es"), 5000);
    ASSERT_TRUE(waitFor([&] { return pending.isFinished(); }, 10000));
    const QDBusMessage pause = pending.reply();
    ASSERT_EQ(pause.type(), QDBusMessage::ReplyMessage) << pause.errorMessage().toStdString();
    EXPECT_TRUE(pause.arguments().at(0).toString().startsWith(QStringLiteral("En pausa, quedan ")));
    EXPECT_EQ(pause.arguments().at(1).toString(), QLatin1String("done"));
    QDBusConnection::disconnectFromBus(kClient);
}

TEST(IntentServiceSession, AChangeIsAnsweredAfterItsSaveAndOneNotStoredSaysWhy)
{
    IntentServer server;
    // What the save found: none, or the error of the store that failed.
    std::optional<std::string> diskError;
    int saves = 0;
    std::size_t slotsAtSave = 0;
    server.service->setSaveNow([&] {
        ++saves;
        slotsAtSave = server.model->slots->size();
        return diskError;
    });
    ASSERT_TRUE(server.start());
    QDBusConnection client = QDBusConnection::connectToBus(QDBusConnection::SessionBus, kClient);
    ASSERT_TRUE(client.isConnected());
    auto ask = [&](QDBusMessage call) {
        QDBusPendingCall pending = client.asyncCall(call, 10000);
        EXPECT_TRUE(waitFor([&] { return pending.isFinished(); }, 20000));
        return pending.reply();
    };

    QDBusMessage added = ask(intent("Add") << 600.0 << QStringLiteral("Tea"));
    ASSERT_EQ(added.type(), QDBusMessage::ReplyMessage) << added.errorMessage().toStdString();
    EXPECT_EQ(added.arguments().at(1).toString(), QLatin1String("done"));
    EXPECT_EQ(saves, 1) << "the answer waited for the save";
    const std::size_t afterAdd = server.model->slots->size();
    EXPECT_EQ(slotsAtSave, afterAdd) << "and the save held the new timer";

    // The disk is full: the timer is made, and the answer says it is not stored.
    diskError = "write: No space left on device";
    QDBusMessage unsaved = ask(intent("AddIn") << 300.0 << QStringLiteral("Egg") << QStringLiteral("en"));
    ASSERT_EQ(unsaved.type(), QDBusMessage::ReplyMessage) << unsaved.errorMessage().toStdString();
    EXPECT_EQ(
        unsaved.arguments().at(0).toString().toStdString(), "Added Egg, 5:00. Not saved: No space left on device.");
    EXPECT_EQ(unsaved.arguments().at(1).toString(), QLatin1String("unsaved"));
    EXPECT_EQ(server.model->slots->size(), afterAdd + 1);

    // An answer that changed nothing does not wait for a save.
    const int savesBefore = saves;
    QDBusMessage stop = ask(intent("Stop"));
    EXPECT_EQ(stop.arguments().at(1).toString(), QLatin1String("unchanged"));
    EXPECT_EQ(saves, savesBefore);
    QDBusConnection::disconnectFromBus(kClient);
}
