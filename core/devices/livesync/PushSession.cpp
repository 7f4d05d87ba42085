/*
 * Sends a registration when the Live Activity token changes, and forwards wake-ups and activity
 * events to hooks. The session's memory is the last token, which the end of an activity clears.
 */
#include "core/devices/livesync/PushSession.h"

namespace bexo {

// The hooks start empty, and a call without a hook does nothing.
std::function<void()> PushWake::onFetch;
std::function<void(const std::vector<std::uint8_t>&)> PushWake::onActivityToken;
std::function<void()> PushWake::onActivityEnded;

PushSession::PushSession(PushTransport& transport)
    : transport_(transport)
{
}

void PushSession::liveActivityToken(const std::vector<std::uint8_t>& token, const std::string& deviceID,
    const std::string& userRecordName, const std::vector<std::uint8_t>& apnsToken, const std::string& platform)
{
    // Only this token is compared; a change in the other arguments sends nothing.
    if (lastToken_ == token) return;
    lastToken_ = token;
    transport_.registerDevice(PushIdentity::registerFields(userRecordName, deviceID, apnsToken, token, platform));
}

void PushSession::activityEnded(const std::string&)
{
    lastToken_.reset();
}

void PushWake::fire()
{
    if (onFetch) onFetch();
}

void PushWake::noteActivityToken(const std::vector<std::uint8_t>& token)
{
    if (onActivityToken) onActivityToken(token);
}

void PushWake::noteActivityEnded()
{
    if (onActivityEnded) onActivityEnded();
}

} // namespace bexo
