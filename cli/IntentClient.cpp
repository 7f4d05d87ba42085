/*
 * Runs one client command from arguments to exit status. parseCommand decides first, and only a
 * send action reaches the transport, once; help, version, usage and range errors are settled
 * without it. Text received from the app passes through printableDialog and a fixed set of
 * outcomes before it is printed.
 */
#include "cli/IntentClient.h"

#include <ostream>

#include "app/AppInfo.h"
#include "cli/ClientTexts.h"
#include "core/foundation/Json.h"
#include "core/foundation/UnicodeText.h"

namespace bexo::cli {

namespace {

constexpr std::size_t kLongestDialog = 1000;

int statusOf(std::string_view outcome)
{
    // The outcomes range, unsaved and unchanged all share exit status 1; scripts tell them apart
    // by the JSON outcome.
    return outcome == "done" ? exitDone : exitUnchanged;
}

void report(std::ostream& out, bool json, const std::string& dialog, const std::string& outcome)
{
    if (json)
        out << Json { { "dialog", dialog }, { "outcome", outcome } }.dump() << '\n';
    else
        out << dialog << '\n';
}

// A failure of the client's own: on standard error, or as the one JSON line
// on standard output that a script reads with --json.
void reportFailure(
    std::ostream& out, std::ostream& err, bool json, const std::string& dialog, const std::string& outcome)
{
    if (json)
        report(out, true, dialog, outcome);
    else
        err << dialog << '\n';
}

} // namespace

std::string printableDialog(std::string_view dialog)
{
    std::u32string kept;
    // A code point takes at most 4 bytes in UTF-8, so 4000 bytes can hold 1000 of the longest;
    // cutting there first bounds the decoding. The filter drops newline (0x0A) and escape (0x1B)
    // but keeps é (0xE9), and the final cut counts characters.
    for (char32_t c : text::codePoints(dialog.substr(0, kLongestDialog * 4)))
        if (c >= 0x20 && (c < 0x7F || c > 0x9F)) kept.push_back(c);
    return text::prefixCharacters(text::utf8(kept), kLongestDialog);
}

int runClient(const std::vector<std::string>& arguments, IntentTransport& transport, std::ostream& out,
    std::ostream& err, TextLanguage language)
{
    const ParsedCommand parsed = parseCommand(arguments, language);
    switch (parsed.action) {
    case ParsedCommand::Action::help:
        out << usage(language);
        return exitDone;
    case ParsedCommand::Action::version:
        out << "bexo " << AppInfo::version() << '\n';
        return exitDone;
    case ParsedCommand::Action::usageError:
        // Usage errors go to standard error as plain text even with --json.
        err << "bexo: " << parsed.error << "\n" << usage(language);
        return exitUsage;
    case ParsedCommand::Action::outOfRange:
        reportFailure(out, err, parsed.json, parsed.error, "range");
        return exitUnchanged;
    case ParsedCommand::Action::send:
        break;
    }
    const IntentDelivery delivery = transport.send(parsed.request, language);
    switch (delivery.status) {
    case IntentDelivery::Status::notRunning:
        reportFailure(out, err, parsed.json, ClientTexts::say(ClientTexts::notRunning, language), "unavailable");
        return exitNotRunning;
    case IntentDelivery::Status::notStarted:
        reportFailure(out, err, parsed.json, ClientTexts::say(ClientTexts::notStarted, language), "unavailable");
        return exitNotRunning;
    case IntentDelivery::Status::noAnswer:
        reportFailure(out, err, parsed.json, ClientTexts::say(ClientTexts::noAnswer, language), "unavailable");
        return exitNotRunning;
    case IntentDelivery::Status::answered:
        break;
    }
    const IntentReply& reply = delivery.reply;
    // Any other outcome becomes unchanged, so --json prints only known words and an unknown one
    // such as "paused" exits with 1.
    const std::string outcome = reply.outcome == "done" || reply.outcome == "range" || reply.outcome == "unsaved"
        ? reply.outcome
        : "unchanged";
    report(out, parsed.json, printableDialog(reply.dialog), outcome);
    return statusOf(outcome);
}

} // namespace bexo::cli
