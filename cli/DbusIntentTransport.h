#pragma once
// Sends intents to the app's service on the session bus, waiting at most
// five seconds for the answer.

#include "cli/IntentClient.h"

namespace bexo::cli {

class DbusIntentTransport final : public IntentTransport {
public:
    static constexpr int answerTimeoutMs = 5000;

    std::optional<IntentReply> send(const IntentRequest& request) override;
};

// The client as the `bexo` executable runs it: no display, no GUI.
int runCommandLine(int argc, char* argv[]);

} // namespace bexo::cli
