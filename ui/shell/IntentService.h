#pragma once
// The timer intents on the session bus: interface app.bexo.Bexo.Intents on
// the app's one object (start, pause, add, stop the alarm). Every method
// answers the dialog text and the outcome ("done", "unchanged" or
// "range"). Calls arrive on the main thread, from any process of the user,
// so the intents bound every argument themselves, and callers together
// make at most a hundred timers a minute. The methods ending in "In" take
// the language of the answer ("en", "es": the caller's own, as the `bexo`
// command sends it). Shortcut runs a hot key's action.
//
// "done" means stored: a call that changed something is answered once the
// turn's save has been written (the answers of one turn share that save);
// a change that could not be written answers "unsaved" with the reason.

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/intents/IntentCreationBudget.h"
#include "app/intents/TimerIntents.h"

namespace bexo {

class TimerModel;

class IntentService final : public QDBusAbstractAdaptor, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.bexo.Bexo.Intents")
    Q_CLASSINFO("D-Bus Introspection",
        "  <interface name=\"app.bexo.Bexo.Intents\">\n"
        "    <method name=\"Start\">\n"
        "      <arg name=\"dialog\" type=\"s\" direction=\"out\"/>\n"
        "      <arg name=\"outcome\" type=\"s\" direction=\"out\"/>\n"
        "    </method>\n"
        "    <method name=\"StartFor\">\n"
        "      <arg name=\"seconds\" type=\"d\" direction=\"in\"/>\n"
        "      <arg name=\"dialog\" type=\"s\" direction=\"out\"/>\n"
        "      <arg name=\"outcome\" type=\"s\" direction=\"out\"/>\n"
        "    </method>\n"
        "    <method name=\"Pause\">\n"
        "      <arg name=\"dialog\" type=\"s\" direction=\"out\"/>\n"
        "      <arg name=\"outcome\" type=\"s\" direction=\"out\"/>\n"
        "    </method>\n"
        "    <method name=\"Add\">\n"
        "      <arg name=\"seconds\" type=\"d\" direction=\"in\"/>\n"
        "      <arg name=\"name\" type=\"s\" direction=\"in\"/>\n"
        "      <arg name=\"dialog\" type=\"s\" direction=\"out\"/>\n"
        "      <arg name=\"outcome\" type=\"s\" direction=\"out\"/>\n"
        "    </method>\n"
        "    <method name=\"Stop\">\n"
        "      <arg name=\"dialog\" type=\"s\" direction=\"out\"/>\n"
        "      <arg name=\"outcome\" type=\"s\" direction=\"out\"/>\n"
        "    </method>\n"
        "    <method name=\"StartIn\">\n"
        "      <arg name=\"language\" type=\"s\" direction=\"in\"/>\n"
        "      <arg name=\"dialog\" type=\"s\" direction=\"out\"/>\n"
        "      <arg name=\"outcome\" type=\"s\" direction=\"out\"/>\n"
        "    </method>\n"
        "    <method name=\"StartForIn\">\n"
        "      <arg name=\"seconds\" type=\"d\" direction=\"in\"/>\n"
        "      <arg name=\"language\" type=\"s\" direction=\"in\"/>\n"
        "      <arg name=\"dialog\" type=\"s\" direction=\"out\"/>\n"
        "      <arg name=\"outcome\" type=\"s\" direction=\"out\"/>\n"
        "    </method>\n"
        "    <method name=\"PauseIn\">\n"
        "      <arg name=\"language\" type=\"s\" direction=\"in\"/>\n"
        "      <arg name=\"dialog\" type=\"s\" direction=\"out\"/>\n"
        "      <arg name=\"outcome\" type=\"s\" direction=\"out\"/>\n"
        "    </method>\n"
        "    <method name=\"AddIn\">\n"
        "      <arg name=\"seconds\" type=\"d\" direction=\"in\"/>\n"
        "      <arg name=\"name\" type=\"s\" direction=\"in\"/>\n"
        "      <arg name=\"language\" type=\"s\" direction=\"in\"/>\n"
        "      <arg name=\"dialog\" type=\"s\" direction=\"out\"/>\n"
        "      <arg name=\"outcome\" type=\"s\" direction=\"out\"/>\n"
        "    </method>\n"
        "    <method name=\"Shortcut\">\n"
        "      <arg name=\"action\" type=\"s\" direction=\"in\"/>\n"
        "      <arg name=\"language\" type=\"s\" direction=\"in\"/>\n"
        "      <arg name=\"dialog\" type=\"s\" direction=\"out\"/>\n"
        "      <arg name=\"outcome\" type=\"s\" direction=\"out\"/>\n"
        "    </method>\n"
        "    <method name=\"StopIn\">\n"
        "      <arg name=\"language\" type=\"s\" direction=\"in\"/>\n"
        "      <arg name=\"dialog\" type=\"s\" direction=\"out\"/>\n"
        "      <arg name=\"outcome\" type=\"s\" direction=\"out\"/>\n"
        "    </method>\n"
        "  </interface>\n")

public:
    static constexpr const char* interfaceName = "app.bexo.Bexo.Intents";

    // `model` gives the model the app published, or none before it exists.
    using ModelSource = std::function<std::shared_ptr<TimerModel>()>;

    // Writes every change not yet on disk now; answers the error of a
    // store that could not write, none when everything is stored.
    using SaveNow = std::function<std::optional<std::string>()>;

    // Added to `busObject`, which owns it.
    IntentService(QObject* busObject, ModelSource model);

    // Until set, a change is answered as the model made it.
    void setSaveNow(SaveNow saveNow) { saveNow_ = std::move(saveNow); }

public Q_SLOTS:
    QString Start(QString& outcome);
    QString StartFor(double seconds, QString& outcome);
    QString Pause(QString& outcome);
    QString Add(double seconds, const QString& name, QString& outcome);
    QString Stop(QString& outcome);
    QString StartIn(const QString& language, QString& outcome);
    QString StartForIn(double seconds, const QString& language, QString& outcome);
    QString PauseIn(const QString& language, QString& outcome);
    QString AddIn(double seconds, const QString& name, const QString& language, QString& outcome);
    QString StopIn(const QString& language, QString& outcome);
    // A hot key's action by its command word ("open", "keep-awake"), as a
    // press of the keys does it: what desktops whose apps cannot take keys
    // bind to their own shortcuts.
    QString Shortcut(const QString& action, const QString& language, QString& outcome);

private:
    IntentCaller caller();
    // The answer, once the change it made is stored.
    QString reply(IntentAnswer answer, QString& outcome);
    // Writes the turn's changes, then sends the answers waiting for them.
    void answerWaiting();

    struct Waiting {
        QDBusConnection connection;
        QDBusMessage call;
        IntentAnswer answer;
        TextLanguage language;
    };

    ModelSource model_;
    IntentCreationBudget budget_;
    SaveNow saveNow_;
    std::vector<Waiting> waiting_;
};

} // namespace bexo
