#pragma once
// The timer intents on the session bus: interface app.bexo.Bexo.Intents on
// the app's one object (start, pause, add, stop the alarm). Every method
// answers the dialog text and the outcome ("done", "unchanged" or
// "range"). Calls arrive on the main thread, from any process of the user,
// so the intents bound every argument themselves, and callers together
// make at most a hundred timers a minute. The methods ending in "In" take
// the language of the answer ("en", "es": the caller's own, as the `bexo`
// command sends it). Shortcut runs a hot key's action.

#include <QDBusAbstractAdaptor>

#include <functional>
#include <memory>

#include "app/intents/IntentCreationBudget.h"
#include "app/intents/TimerIntents.h"

namespace bexo {

class TimerModel;

class IntentService final : public QDBusAbstractAdaptor {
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

    // Added to `busObject`, which owns it.
    IntentService(QObject* busObject, ModelSource model);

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

    ModelSource model_;
    IntentCreationBudget budget_;
};

} // namespace bexo
