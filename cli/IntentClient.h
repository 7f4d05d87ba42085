#pragma once
// The `bexo` client: sends one intent to the running app and reports its
// answer. Exit status: 0 done; 1 unchanged or out of range; 2 usage error;
// 3 the app is not running or did not answer.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "cli/IntentCommand.h"

namespace bexo::cli {

enum ExitStatus : int {
    exitDone = 0,
    exitUnchanged = 1,
    exitUsage = 2,
    exitNotRunning = 3,
};

struct IntentReply {
    std::string dialog;
    std::string outcome;
};

// How a request reaches the app.
class IntentTransport {
public:
    virtual ~IntentTransport() = default;
    // The app's answer; none when no app answered in time.
    virtual std::optional<IntentReply> send(const IntentRequest& request) = 0;
};

// Runs the arguments after the program path against `transport`.
int runClient(const std::vector<std::string>& arguments, IntentTransport& transport, std::ostream& out,
    std::ostream& err);

// What is printed of a reply: control characters dropped and the length
// bounded, since whoever owns the bus name wrote it.
std::string printableDialog(std::string_view dialog);

} // namespace bexo::cli
