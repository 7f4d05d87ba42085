#pragma once
// Sends intents to the app's service on the session bus, waiting at most
// five seconds for the answer, which comes in the language asked for. With
// the app not running, the bus starts it first where its D-Bus service file
// is installed; an app it just started gets its start-up time to answer.

#include "cli/IntentClient.h"

namespace bexo::cli {

class DbusIntentTransport final : public IntentTransport {
public:
    static constexpr int answerTimeoutMs = 5000;
    // For the bus to start the app, and for the started app to answer.
    static constexpr int startTimeoutMs = 60000;

    IntentDelivery send(const IntentRequest& request, TextLanguage language) override;
};

// The client as the `bexo` executable runs it: no display, no GUI, and the
// language of its own environment (the terminal's), not the app's.
int runCommandLine(int argc, char* argv[]);

} // namespace bexo::cli
