#pragma once
// Posts work onto the Qt main thread's event loop; safe from any thread.

#include <QCoreApplication>
#include <QMetaObject>

#include "platform/MainThreadPost.h"

namespace bexo {

inline PostToMain qtMainThreadPost()
{
    return [](std::function<void()> work) {
        if (auto* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, std::move(work), Qt::QueuedConnection);
    };
}

} // namespace bexo
