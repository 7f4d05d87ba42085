#pragma once
// Hands a typed sync password to the desktop keyring without letting a
// keyring that does not answer hold the Sync page in silence. A keyring can
// be started on demand by the bus and then wait on a prompt nobody sees (a
// new keyring's password, an unlock): the write gets no answer at all. Past
// a few seconds that is told (the keyring is silent), and the write is still
// listened to: a late "kept" decides, a late refusal says why.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Scheduler.h"

namespace bexo {

class SyncPasswordKeep : public std::enable_shared_from_this<SyncPasswordKeep> {
public:
    // Long enough for a prompt that does show, short of the bus's 25 s.
    static constexpr double kAnswerSeconds = 10;

    // Starts one keyring write; `done` is called on the main thread, once,
    // with the reason when the password was not kept.
    using Writer = std::function<void(std::function<void(std::optional<std::string> failure)> done)>;

    struct Hooks {
        // The keyring keeps the password (in time or late).
        std::function<void()> kept;
        // It refused, with its reason (never the password).
        std::function<void(const std::string& reason)> refused;
        // No answer yet after kAnswerSeconds.
        std::function<void()> silent;
    };

    static std::shared_ptr<SyncPasswordKeep> start(Writer writer, std::shared_ptr<Scheduler> scheduler, Hooks hooks);

    bool waiting() const { return !answered_; }

private:
    SyncPasswordKeep(std::shared_ptr<Scheduler> scheduler, Hooks hooks);
    void answered(const std::optional<std::string>& failure);

    std::shared_ptr<Scheduler> scheduler_;
    Hooks hooks_;
    bool answered_ = false;
    ScheduledWork deadline_;
};

} // namespace bexo
