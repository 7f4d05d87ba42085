#pragma once
// Work that follows the desktop rather than draws the tray icon: signal
// subscriptions and name watchers on the session bus. Each such call waits
// for Qt's bus thread (and a named service's owner is looked up while the
// caller waits), so at start they are made once the launch is done. The
// event loop's first turn runs the launch and makes the tray icon; work
// queued from it lands on the second. Dropped if `context` goes first.

#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

namespace bexo {

inline void afterLaunch(QObject* context, std::function<void()> work)
{
    QTimer::singleShot(0, context, [context, work = std::move(work)]() mutable {
        QTimer::singleShot(0, context, std::move(work));
    });
}

} // namespace bexo
