#pragma once
// Where the change being made right now comes from. Code that changes shared
// state pushes its source first and pops it when done, so code in between can
// tell a local action from one that arrived by sync. Process-wide and
// unlocked: main thread only.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/foundation/EnumText.h"

namespace bexo {

struct SyncTrace {
    SyncTrace() = delete;

    enum class Source { user, tick, kvs, cloud, alarm, activity, widget, restore, notification };

    // Pushes a source; it shadows the outer one until its own end().
    static void begin(Source source);
    // Pops the top source; an empty stack is left as it is.
    static void end();
    // The top source, or tick when nothing is pushed.
    static Source source();
    // Only a user's own action may bring a stopped run back.
    static bool allowsStopped(Source source);

    // The kind of device this process runs on, "unknown" until the app says.
    static const std::string& device();
    static void setDevice(std::string device);

    // How many sources are pushed (for checks of balanced brackets).
    static std::size_t depth();
};

template <> struct EnumTexts<SyncTrace::Source> {
    using S = SyncTrace::Source;
    static constexpr std::array<std::pair<S, std::string_view>, 9> table { {
        { S::user, "user" },
        { S::tick, "tick" },
        { S::kvs, "kvs" },
        { S::cloud, "cloud" },
        { S::alarm, "alarm" },
        { S::activity, "activity" },
        { S::widget, "widget" },
        { S::restore, "restore" },
        { S::notification, "notification" },
    } };
};

// Pushes a source for the life of the scope.
class SyncTraceScope {
public:
    explicit SyncTraceScope(SyncTrace::Source source) { SyncTrace::begin(source); }
    ~SyncTraceScope() { SyncTrace::end(); }
    SyncTraceScope(const SyncTraceScope&) = delete;
    SyncTraceScope& operator=(const SyncTraceScope&) = delete;
};

} // namespace bexo
