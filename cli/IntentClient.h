#pragma once
// The `bexo` client: sends one intent to the running app and reports its
// answer in the terminal's language. Exit status: 0 done (and stored); 1
// unchanged, out of range, or done but not stored (the answer says why); 2
// usage error; 3 the app could not be started or did not answer.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "cli/IntentCommand.h"
#include "core/text/TextLookup.h"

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

// What became of a request: the app's answer, or why there is none.
struct IntentDelivery {
    // notRunning: no app, and none the bus can start (no service file);
    // notStarted: the bus tried to start it and that failed.
    enum class Status { answered, notRunning, notStarted, noAnswer };
    Status status = Status::notRunning;
    IntentReply reply; // answered only

    static IntentDelivery answered(IntentReply reply) { return { Status::answered, std::move(reply) }; }
};

// How a request reaches the app.
class IntentTransport {
public:
    virtual ~IntentTransport() = default;
    // Sends the request, asking for the answer in `language`.
    virtual IntentDelivery send(const IntentRequest& request, TextLanguage language) = 0;
};

// Runs the arguments after the program path against `transport`; the
// replies come in `language` (the terminal's).
int runClient(const std::vector<std::string>& arguments, IntentTransport& transport, std::ostream& out,
    std::ostream& err, TextLanguage language = TextLanguage::english);

// What is printed of a reply: control characters dropped and the length
// bounded, since whoever owns the bus name wrote it.
std::string printableDialog(std::string_view dialog);

} // namespace bexo::cli
