#pragma once
// Sends intents to the app's service on the session bus, waiting at most
// five seconds for the answer, which comes in the language asked for.

#include "cli/IntentClient.h"

namespace bexo::cli {

class DbusIntentTransport final : public IntentTransport {
public:
    static constexpr int answerTimeoutMs = 5000;

    IntentDelivery send(const IntentRequest& request, TextLanguage language) override;
};

// The client as the `bexo` executable runs it: no display, no GUI, and the
// language of its own environment (the terminal's), not the app's.
int runCommandLine(int argc, char* argv[]);

} // namespace bexo::cli
