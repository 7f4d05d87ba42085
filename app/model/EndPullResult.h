#pragma once
// How a rope pull ended, as the model tells the status item.

namespace bexo {

struct EndPullResult {
    enum class Kind {
        cancelled, // the pull did not move; its slot was removed
        kept, // it landed on a running or paused timer; nothing started
        started, // the pulled timer was started
        confirm, // the timer waits for confirmation; `seconds` is its length
    };
    Kind kind = Kind::cancelled;
    double seconds = 0;

    static EndPullResult cancelled() { return { Kind::cancelled, 0 }; }
    static EndPullResult kept() { return { Kind::kept, 0 }; }
    static EndPullResult started() { return { Kind::started, 0 }; }
    static EndPullResult confirm(double seconds) { return { Kind::confirm, seconds }; }

    bool operator==(const EndPullResult&) const = default;
};

} // namespace bexo
