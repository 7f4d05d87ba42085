/*
 * Drives runClient from argument list to exit status and printed text, with a scripted transport
 * in place of the app. Each test builds a transport, sets its reply or its failure, calls run(),
 * then checks the streams and what the transport recorded. The expected statuses form one scheme:
 * 0 for done, help and version, 1 for a refusal or an unknown outcome, 2 for a usage error, 3 when
 * the app gave no answer. A transport reused within a test keeps its records, so counts of sent
 * requests add up over the runs.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/AppInfo.h"
#include "cli/IntentClient.h"
#include "core/foundation/Json.h"

using namespace bexo;
using namespace bexo::cli;

namespace {

// Answers with a fixed reply (or as if no app were running) and keeps what
// was sent, and in which language.
class ScriptedTransport final : public IntentTransport {
public:
    // Takes precedence over failure: while a reply is set, send() answers with it and never looks
    // at failure.
    std::optional<IntentReply> reply;
    IntentDelivery::Status failure = IntentDelivery::Status::notRunning;
    std::vector<IntentRequest> sent;
    std::vector<TextLanguage> languages;

    IntentDelivery send(const IntentRequest& request, TextLanguage language) override
    {
        // Recorded before the reply is looked at, so a request that is never answered counts as
        // sent too. That is what lets an empty list prove the client did not ask.
        sent.push_back(request);
        languages.push_back(language);
        if (!reply) return { failure, {} };
        return IntentDelivery::answered(*reply);
    }
};

struct ClientRun {
    int status;
    std::string out;
    std::string err;
};

// Arguments start after the program path, as parseCommand expects. Both streams are captured
// apart, so a test can tell an error from a reply.
ClientRun run(const std::vector<std::string>& arguments, ScriptedTransport& transport,
    TextLanguage language = TextLanguage::english)
{
    std::ostringstream out, err;
    const int status = runClient(arguments, transport, out, err, language);
    return { status, out.str(), err.str() };
}

} // namespace

TEST(IntentClient, PrintsTheDialogAndExitsByTheOutcome)
{
    // The exit status follows the outcome word alone, since the dialog is the same in each row.
    // The last row pins the fallback: an unknown word is printed as "unchanged" and never passed
    // through to scripts.
    const struct {
        const char* outcome;
        int status;
        const char* printedOutcome;
    } cases[] = {
        { "done", 0, "done" }, { "unchanged", 1, "unchanged" }, { "range", 1, "range" },
        { "unsaved", 1, "unsaved" }, // made, but the app could not store it: the dialog says why
        { "exploded", 1, "unchanged" }, // an outcome it does not know changed nothing it can tell
    };
    for (const auto& c : cases) {
        ScriptedTransport transport;
        transport.reply = IntentReply { "Started 1:30.", c.outcome };
        const ClientRun plain = run({ "start", "90s" }, transport);
        EXPECT_EQ(plain.status, c.status) << c.outcome;
        EXPECT_EQ(plain.out, "Started 1:30.\n");
        EXPECT_EQ(plain.err, "");

        const ClientRun json = run({ "--json", "start", "90s" }, transport);
        EXPECT_EQ(json.status, c.status);
        // Compared as a whole line, so the key order, the lack of spaces and the single closing
        // line break are all part of what scripts may rely on.
        EXPECT_EQ(json.out, std::string("{\"dialog\":\"Started 1:30.\",\"outcome\":\"") + c.printedOutcome + "\"}\n");
        // Two requests because the plain and the JSON run share this transport. ASSERT stops the
        // test here, as indexing an empty list below would be undefined.
        ASSERT_EQ(transport.sent.size(), 2u);
        EXPECT_EQ(transport.sent[0].seconds, 90);
    }
}

TEST(IntentClient, ANameAndQuotesSurviveTheJsonLine)
{
    ScriptedTransport transport;
    transport.reply = IntentReply { "Added \"Té\" \\ 1, 1:30.", "done" };
    const ClientRun json = run({ "--json", "add", "90s", "\"Té\"", "\\", "1" }, transport);
    EXPECT_EQ(json.status, 0);
    ASSERT_EQ(transport.sent.size(), 1u);
    // The three words after the DURATION are joined by single spaces; their quotes and backslash
    // arrive untouched.
    EXPECT_EQ(transport.sent[0].name, "\"Té\" \\ 1");
    // Parsed back instead of compared as text, so the test holds whichever valid JSON escapes the
    // writer picks.
    const Json line = Json::parse(json.out);
    EXPECT_EQ(line["dialog"], "Added \"Té\" \\ 1, 1:30.");
    EXPECT_EQ(line["outcome"], "done");
}

TEST(IntentClient, NoAppSaysBexoIsNotRunningAndHowToStartIt)
{
    const std::string notRunning
        = "Bexo is not running. Start it from your applications menu, or run bexo without a command.";
    // No reply is set, so the default failure, notRunning, applies.
    ScriptedTransport transport;
    const ClientRun plain = run({ "pause" }, transport);
    EXPECT_EQ(plain.status, 3);
    // An error, on standard error; the JSON line stays where scripts read it.
    EXPECT_EQ(plain.out, "");
    EXPECT_EQ(plain.err, notRunning + "\n");
    const ClientRun json = run({ "--json", "pause" }, transport);
    EXPECT_EQ(json.status, 3);
    // The expected line can be glued together by hand because this message has no quote or
    // backslash to escape.
    EXPECT_EQ(json.out, "{\"dialog\":\"" + notRunning + "\",\"outcome\":\"unavailable\"}\n");

    // Running but silent is told apart.
    transport.failure = IntentDelivery::Status::noAnswer;
    // The status stays 3 for each delivery failure; only the message tells them apart.
    const ClientRun silent = run({ "pause" }, transport);
    EXPECT_EQ(silent.status, 3);
    EXPECT_EQ(silent.err, "Bexo is running but did not answer within 5 seconds.\n");
    // So is an app the bus tried to start and could not.
    transport.failure = IntentDelivery::Status::notStarted;
    const ClientRun failed = run({ "start", "25" }, transport);
    EXPECT_EQ(failed.status, 3);
    EXPECT_EQ(failed.err, "Bexo could not be started.\n");
}

TEST(IntentClient, RepliesComeInTheTerminalsLanguage)
{
    ScriptedTransport transport;
    const ClientRun spanish = run({ "pause" }, transport, TextLanguage::spanish);
    EXPECT_EQ(spanish.status, 3);
    EXPECT_EQ(spanish.err,
        "Bexo no está en marcha. Ábrelo desde el menú de aplicaciones o ejecuta bexo sin ninguna orden.\n");
    // The app is asked to answer in it too.
    transport.reply = IntentReply { "En pausa, quedan 1:30.", "done" };
    EXPECT_EQ(run({ "pause" }, transport, TextLanguage::spanish).status, 0);
    EXPECT_EQ(run({ "pause" }, transport, TextLanguage::english).status, 0);
    // Three entries, not two: the unanswered first run recorded its language as well.
    EXPECT_EQ(transport.languages,
        (std::vector<TextLanguage> { TextLanguage::spanish, TextLanguage::spanish, TextLanguage::english }));
    // The app's own language is not the client's business.
    EXPECT_EQ(TextTables::currentLanguage(), TextLanguage::english);
}

TEST(IntentClient, UsageErrorsAndHelpNeverReachTheApp)
{
    ScriptedTransport transport;
    const ClientRun bad = run({ "start", "soon" }, transport);
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    // rfind with position 0 can only match at the start, so a result of 0 means "begins with". The
    // usage text must follow the error line directly.
    EXPECT_EQ(bad.err.rfind("bexo: not a DURATION: \"soon\"\nusage: bexo", 0), 0u) << bad.err;

    const ClientRun help = run({ "--help" }, transport);
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, usage());
    EXPECT_EQ(help.err, "");
    EXPECT_NE(help.out.find("bexo [--json] add DURATION [NAME...]"), std::string::npos);

    // Two mistyped commands and one option share the prefix "bexo: unknown ", which is why the
    // check stops there. Commands are case-sensitive, so "Start" is a typo.
    for (const char* typo : { "strat", "Start", "--verbose" }) {
        const ClientRun unknown = run({ typo, "5" }, transport);
        EXPECT_EQ(unknown.status, 2) << typo;
        EXPECT_EQ(unknown.out, "") << typo;
        EXPECT_EQ(unknown.err.rfind("bexo: unknown ", 0), 0u) << unknown.err;
        EXPECT_NE(unknown.err.find("usage: bexo"), std::string::npos) << typo;
    }

    const ClientRun version = run({ "--version" }, transport);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("bexo ") + AppInfo::version() + "\n");
    // Without this, an empty version would still satisfy the comparison above.
    EXPECT_FALSE(std::string(AppInfo::version()).empty());

    // The short forms.
    EXPECT_EQ(run({ "-h" }, transport).out, usage());
    EXPECT_EQ(run({ "--json", "-h" }, transport).out, usage());
    EXPECT_EQ(run({ "-V" }, transport).out, version.out);
    EXPECT_TRUE(transport.sent.empty());
}

TEST(IntentClient, ALengthOutsideATimersRangeIsRefusedBeforeTheAppIsAsked)
{
    ScriptedTransport transport;
    // A reply is ready on purpose: a length that slipped through would exit with 0 and fail the
    // status check.
    transport.reply = IntentReply { "Started.", "done" };
    // The upper limit is 12 hours, 43200 seconds. A bare number is minutes, so "721" is 43260
    // seconds and too long, while "720" below is exactly the limit. At the lower end 0.4 seconds
    // is refused and 0.5 is taken.
    for (const char* length : { "99h", "12:00:01", "0", "0.4s", "721" }) {
        SCOPED_TRACE(length);
        const ClientRun plain = run({ "start", length }, transport);
        EXPECT_EQ(plain.status, 1);
        EXPECT_EQ(plain.out, "");
        EXPECT_EQ(plain.err, "Pick a time between 0:01 and 12:00:00.\n");
        EXPECT_EQ(run({ "add", length, "Tea" }, transport).status, 1);
        const ClientRun json = run({ "--json", "start", length }, transport);
        EXPECT_EQ(json.status, 1);
        // In JSON mode the refusal goes to standard output, with the same "range" outcome the app
        // itself may reply.
        EXPECT_EQ(json.out, "{\"dialog\":\"Pick a time between 0:01 and 12:00:00.\",\"outcome\":\"range\"}\n");
    }
    EXPECT_TRUE(transport.sent.empty());
    for (const char* length : { "12h", "12:00:00", "1s", "0.5s", "720" })
        EXPECT_EQ(run({ "start", length }, transport).status, 0) << length;
    // One request for each accepted length; the refused ones above added none.
    EXPECT_EQ(transport.sent.size(), 5u);
    EXPECT_EQ(
        run({ "start", "99h" }, transport, TextLanguage::spanish).err, "Elige un tiempo entre 0:01 y 12:00:00.\n");
}

TEST(IntentClient, AUsageErrorShowsTheArgumentsControlBytesEscaped)
{
    ScriptedTransport transport;
    const ClientRun escaped = run({ "add", "5\x1b]0;owned\x07" }, transport);
    EXPECT_EQ(escaped.status, 2);
    // The doubled backslashes stand for one printed backslash: the user sees the four characters
    // \x1b, not the byte.
    EXPECT_EQ(escaped.err.rfind("bexo: not a DURATION: \"5\\x1b]0;owned\\x07\"\n", 0), 0u) << escaped.err;
    EXPECT_EQ(escaped.err.find('\x1b'), std::string::npos);

    // Bytes that do not form valid UTF-8 are escaped one by one, while a valid C1 control is shown
    // as one code point. The literal with \x9B is split because a hex escape swallows each hex
    // digit that follows, and the 2 would join it.
    const struct {
        const char* argument;
        const char* shown;
    } cases[] = {
        { "plain té", "plain té" }, { "\r\n\t\x7f", "\\x0d\\x0a\\x09\\x7f" },
        { "\xC2\x9B"
          "2J",
            "\\u009b2J" }, // C1 control
        { "\xFF\xC3", "\\xff\\xc3" }, // not UTF-8
        { "\xE2\x82", "\\xe2\\x82" }, // cut short
        { "\xC0\x80", "\\xc0\\x80" }, // overlong
    };
    for (const auto& c : cases) EXPECT_EQ(escapedArgument(c.argument), c.shown) << c.shown;
    // An unknown command is shown in quotes, an unknown option without them; both go through the
    // escaping.
    EXPECT_EQ(run({ "snooze\x1b[2J" }, transport).err.rfind("bexo: unknown command \"snooze\\x1b[2J\"", 0), 0u);
    EXPECT_EQ(run({ "--x\x1b" }, transport).err.rfind("bexo: unknown option --x\\x1b\n", 0), 0u);
    EXPECT_TRUE(transport.sent.empty());
}

TEST(IntentClient, HelpAndErrorsComeInTheTerminalsLanguage)
{
    ScriptedTransport transport;
    const ClientRun help = run({ "--help" }, transport, TextLanguage::spanish);
    EXPECT_EQ(help.out, usage(TextLanguage::spanish));
    // Guards against a Spanish usage text that silently falls back to the English one.
    EXPECT_NE(help.out, usage());
    EXPECT_EQ(help.out.rfind("uso: bexo", 0), 0u) << help.out;
    const ClientRun bad = run({ "start", "pronto" }, transport, TextLanguage::spanish);
    EXPECT_EQ(bad.status, 2);
    // The full text is compared here: one error line, then the usage in the same language.
    EXPECT_EQ(bad.err, "bexo: no es una DURACIÓN: \"pronto\"\n" + usage(TextLanguage::spanish));
    EXPECT_EQ(
        run({ "stop", "ya" }, transport, TextLanguage::spanish).err.rfind("bexo: stop no admite argumentos\n", 0), 0u);
}

TEST(IntentClient, ARepliedDialogIsPrintedAsPlainText)
{
    // Unlike an argument in an error, a dialog loses its control characters instead of showing
    // them escaped. Only ESC, BEL and the line break go; the harmless letters between them stay.
    EXPECT_EQ(printableDialog("Paused,\x1b]0;owned\x07 1:30 left.\r\n"), "Paused,]0;owned 1:30 left.");
    // The C1 control is dropped, while the stray byte \xFF becomes the replacement character
    // U+FFFD.
    EXPECT_EQ(printableDialog("Tea \xC2\x9B"
                              "2J\xFF"),
        "Tea 2J\uFFFD");
    // Long dialogs are cut to 1000 characters, with no mark where the cut was made.
    EXPECT_EQ(printableDialog(std::string(5000, 'a')), std::string(1000, 'a'));
}
