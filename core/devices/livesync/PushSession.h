#pragma once
// Registering with the push relay: the transport a registration goes
// through, the session that registers each new Live Activity token once, and
// the process-wide hooks that pass a wake-up on.
//
// Linux has no device push tokens, so the transport the app uses here is
// UnavailablePushTransport: it says so and registers nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/devices/livesync/PushIdentity.h"

namespace bexo {

class PushTransport {
public:
    virtual ~PushTransport() = default;
    // Fire and forget, as far as the caller is concerned.
    virtual void registerDevice(const PushFields& fields) = 0;
    // Whether registrations reach a relay at all.
    virtual bool available() const = 0;
};

class UnavailablePushTransport final : public PushTransport {
public:
    void registerDevice(const PushFields&) override { }
    bool available() const override { return false; }
};

class PushSession {
public:
    explicit PushSession(PushTransport& transport);

    // Registers the token unless it is the one registered last.
    void liveActivityToken(const std::vector<std::uint8_t>& token, const std::string& deviceID,
        const std::string& userRecordName, const std::vector<std::uint8_t>& apnsToken, const std::string& platform);
    // Forgets the last token, so the next one registers even if equal.
    void activityEnded(const std::string& deviceID);

    const std::optional<std::vector<std::uint8_t>>& lastToken() const { return lastToken_; }

private:
    PushTransport& transport_;
    std::optional<std::vector<std::uint8_t>> lastToken_;
};

// Unlocked, like the session: set and call from one thread.
struct PushWake {
    PushWake() = delete;

    static std::function<void()> onFetch;
    static std::function<void(const std::vector<std::uint8_t>&)> onActivityToken;
    static std::function<void()> onActivityEnded;

    static void fire();
    static void noteActivityToken(const std::vector<std::uint8_t>& token);
    static void noteActivityEnded();
};

} // namespace bexo
