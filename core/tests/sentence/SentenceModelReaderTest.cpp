// The language-model reader against a fake model: which slices reach the
// model, the preview's pause and placeholder, the commit that reuses the
// reading, the answer checks with their one retry, the deadline and
// cancellation.

#include <gtest/gtest.h>

#include "SentenceLogCapture.h"
#include "core/sentence/SentenceReader.h"
#include "core/text/TextLookup.h"
#include "platform/memory/FakeLanguageModel.h"
#include "platform/memory/ManualScheduler.h"

namespace bexo {
namespace {

using Timers = std::vector<PlannedTimer>;
using Attempt = SentenceReader::Attempt;
using Raw = SentenceReader::RawAnswer;

// A timer that waits for no other: the flag is false and there is no id to follow.
PlannedTimer now(int id, std::string name, double seconds)
{
    return { id, std::move(name), seconds, false, std::nullopt };
}

// `follows` is the id of the timer whose end starts this one, which need not be the one just
// before it in the list.
PlannedTimer after(int id, std::string name, double seconds, int follows)
{
    return { id, std::move(name), seconds, true, follows };
}

// Declaration order matters: the queue needs the clock, and the model is installed before the
// reader is built. Destruction runs the other way, so the reader is gone before the model is
// uninstalled.
class SentenceModelReaderTest : public ::testing::Test {
protected:
    void SetUp() override { TextTables::setCurrentLanguage(TextLanguage::english); }
    void TearDown() override { TextTables::setCurrentLanguage(language_); }

    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>(Instant::sinceReferenceDate(1000));
    std::shared_ptr<ManualScheduler> queue = std::make_shared<ManualScheduler>(clock);
    std::shared_ptr<FakeLanguageModel> model = std::make_shared<FakeLanguageModel>();
    ScopedLanguageModel installed { model };
    SentenceReader reader { queue };

    // Every preview published, in order.
    std::vector<std::optional<SentencePreview>> previews;
    // An empty preview is recorded as an entry of its own, so a test can tell "published none"
    // from "published nothing".
    SentenceReader::Publish publish()
    {
        return [this](std::optional<SentencePreview> preview) { previews.push_back(std::move(preview)); };
    }

    // The last commit's answer; outer none while it still waits.
    std::optional<std::optional<Timers>> committed;
    void commit(const std::string& text)
    {
        // Must come before the call: the reader may answer before commit returns, as it does when
        // the model is unavailable, and a later reset would wipe that answer.
        committed.reset();
        reader.commit(text, [this](std::optional<Timers> timers) { committed = std::move(timers); });
    }

    // Runs what is due now without moving the clock. A reading can start or finish this way, but
    // the pause before a preview never runs out here.
    void settle() { queue->runDue(); }

private:
    TextLanguage language_ = TextTables::currentLanguage();
};

SentencePreview shown(Timers timers)
{
    return { false, std::move(timers) };
}

// The placeholder: still reading, with no timers to show yet.
const SentencePreview kReading { true, {} };

// A commit that answered none.
const std::optional<std::optional<Timers>> kNoTimers { std::in_place };

TEST_F(SentenceModelReaderTest, InstructionsAndAnswerSchema)
{
    const std::string& text = SentenceReader::instructions();
    // The size is in bytes, where each "é" counts as two, so any change of wording has to update
    // this number.
    EXPECT_EQ(text.size(), 598u);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 11);
    EXPECT_TRUE(text.starts_with("Read the phrase as one timer: a name, an amount, and a unit.\n"));
    EXPECT_TRUE(text.ends_with("\"temporizador de 5 minutos para el té\" gives Té 5 minutes."));

    const Json& schema = SentenceReader::answerSchema();
    std::vector<std::string> keys;
    for (const auto& [key, value] : schema["properties"].items()) keys.push_back(key);
    // The order is checked as well. Sorted keys would put "amount" first, so the schema has to
    // keep the order in which its keys were inserted.
    EXPECT_EQ(keys, (std::vector<std::string> { "name", "amount", "unit" }));
    EXPECT_EQ(schema["properties"]["unit"]["enum"], Json::array({ "seconds", "minutes", "hours" }));

    EXPECT_EQ(SentenceReader::decodeAnswer(Json { { "name", "Soup" }, { "amount", 5 }, { "unit", "minutes" } }),
        (Raw { "Soup", 5, SentenceUnit::minutes }));
    // Decoding converts nothing: a missing key, the text "5" for a number, a number for a name, an
    // unknown unit and a non-object each give none.
    for (const Json& bad : { Json { { "name", "Soup" }, { "amount", 5 } },
             Json { { "name", "Soup" }, { "amount", "5" }, { "unit", "minutes" } },
             Json { { "name", 3 }, { "amount", 5 }, { "unit", "minutes" } },
             Json { { "name", "Soup" }, { "amount", 5 }, { "unit", "days" } }, Json::array() })
        EXPECT_EQ(SentenceReader::decodeAnswer(bad), std::nullopt) << bad.dump();
}

TEST_F(SentenceModelReaderTest, AnswerChecks)
{
    struct Case {
        Raw answer;
        const char* piece;
        std::optional<SentenceReader::Checked> checked;
    };
    // An accepted name is trimmed, loses its leading article and gets a capital, so " the soup "
    // becomes "Soup". The length is amount times unit, 90 × 60 = 5400, and has to stay within 12
    // hours, or 43200 seconds.
    const Case cases[] = {
        { { "soup", 5, SentenceUnit::minutes }, "soup", SentenceReader::Checked { "Soup", 300 } },
        { { " the soup ", 90, SentenceUnit::minutes }, "soup 90 minutes", SentenceReader::Checked { "Soup", 5400 } },
        // The amount restates the slice's number in the model's own unit.
        { { "soup", 1.5, SentenceUnit::hours }, "soup 90 minutes", std::nullopt },
        { { "soup", 1.5, SentenceUnit::hours }, "soup 1.5 h", SentenceReader::Checked { "Soup", 5400 } },
        // Names: only unit words, empty, or holding a digit.
        { { "minutes", 5, SentenceUnit::minutes }, "soup", std::nullopt },
        { { "Min, secs", 5, SentenceUnit::minutes }, "soup", std::nullopt },
        { { "  ", 5, SentenceUnit::minutes }, "soup", std::nullopt },
        { { "room 101", 5, SentenceUnit::minutes }, "soup", std::nullopt },
        { { "timer", 5, SentenceUnit::minutes }, "soup", SentenceReader::Checked { "Timer", 300 } },
        // Amounts and lengths.
        { { "soup", 0, SentenceUnit::minutes }, "soup", std::nullopt },
        { { "soup", -5, SentenceUnit::minutes }, "soup", std::nullopt },
        { { "soup", std::numeric_limits<double>::quiet_NaN(), SentenceUnit::minutes }, "soup", std::nullopt },
        { { "soup", std::numeric_limits<double>::infinity(), SentenceUnit::seconds }, "soup", std::nullopt },
        { { "soup", 0.5, SentenceUnit::seconds }, "soup", std::nullopt },
        { { "soup", 13, SentenceUnit::hours }, "soup", std::nullopt },
        { { "soup", 12, SentenceUnit::hours }, "soup", SentenceReader::Checked { "Soup", 43200 } },
        // Two different numbers in a slice can never both be restated.
        { { "soup", 3, SentenceUnit::minutes }, "soup 3 or 4", std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(SentenceReader::validate(c.answer, c.piece), c.checked) << c.answer.name << " / " << c.piece;

    // A comma always separates here, so "1,5" gives 1 and 5, while a point between digits is
    // decimal. In "v1.2.3" the first point is used up by 1.2, which leaves 3 on its own. "½" and
    // "٣" give no number.
    EXPECT_EQ(SentenceReader::numberTokens("1,5 or 2.5. v1.2.3 ½ ٣"), (std::vector<double> { 1, 5, 2.5, 1.2, 3 }));
    // Runs are lowercased, accented letters included, and a digit ends a run, so "ÉCLAIR2x" splits
    // into "éclair" and "x".
    EXPECT_EQ(SentenceReader::letterRuns("Tea-Time, ÉCLAIR2x"), (std::vector<std::string> { "tea", "time", "éclair", "x" }));
    // A slice without numbers has nothing to restate, so any amount matches.
    EXPECT_TRUE(SentenceReader::amountMatches(7, "no numbers here"));
    // The comparison allows a small tolerance, so a rounding error in the model's number does not
    // reject a right answer.
    EXPECT_TRUE(SentenceReader::amountMatches(3.0000001, "tea 3"));
}

TEST_F(SentenceModelReaderTest, SlicesTheRulesReadNeverReachTheModel)
{
    reader.note("tea 3 and pasta 11", publish());
    // The pause lies between 0.39 and 0.41 seconds. It holds back even a phrase that the rules
    // read completely.
    queue->advance(0.39);
    EXPECT_TRUE(previews.empty());
    queue->advance(0.02);
    const Timers timers { now(0, "Tea", 180), now(1, "Pasta", 660) };
    EXPECT_EQ(previews, (std::vector<std::optional<SentencePreview>> { shown(timers) }));

    commit("tea 3 and pasta 11");
    // Answered without running the queue, as the finished reading already has these timers.
    EXPECT_EQ(committed, std::optional<std::optional<Timers>>(timers));
    EXPECT_TRUE(model->requests.empty());
}

TEST_F(SentenceModelReaderTest, TypingCancelsEachReadingAndThePreviewWaitsForTheLastEdit)
{
    for (const std::string text : { "soup 1", "soup 10" }) {
        reader.note(text, publish());
        settle(); // the reading starts at once, before the pause
        // Two rounds of 0.2 put the clock 0.4 seconds past the first note. The preview is still
        // missing because the second note started the pause again.
        queue->advance(0.2);
    }
    // "soup 1" and "soup 10" each hold their length: nothing for the model.
    EXPECT_TRUE(model->requests.empty());
    EXPECT_TRUE(previews.empty());

    reader.note("soup 10 then salad", publish());
    settle();
    ASSERT_EQ(model->requests.size(), 1u);
    // The prompt is the bare slice, not the phrase: "soup 10" was read by the rules and is left
    // out.
    EXPECT_EQ(model->requests[0].request.prompt, "salad");
    EXPECT_EQ(model->requests[0].instructions, SentenceReader::instructions());
    EXPECT_TRUE(model->requests[0].request.greedy);
    EXPECT_TRUE(model->requests[0].request.includeSchemaInPrompt);
    EXPECT_EQ(model->requests[0].request.schema, SentenceReader::answerSchema());

    reader.note("soup 10 then salads", publish());
    settle();
    // The edit makes the old reading useless, so its request is cancelled rather than left to
    // answer for a text that is gone.
    EXPECT_TRUE(model->requests[0].cancelled);
    ASSERT_EQ(model->requests.size(), 2u);

    queue->advance(0.41);
    // Nothing shown yet during this typing: the placeholder.
    EXPECT_EQ(previews, (std::vector<std::optional<SentencePreview>> { kReading }));
    // The pause is already over, so this answer is shown as soon as the queue runs, with no second
    // wait.
    model->answer("salads", "salads", 5, "minutes");
    settle();
    const Timers timers { now(0, "Soup", 600), after(1, "Salads", 300, 0) };
    EXPECT_EQ(previews.back(), shown(timers));

    // With timers shown, a new reading brings no placeholder.
    reader.note("soup 10 then salad bowl", publish());
    queue->advance(0.41);
    // Still the placeholder and the first timers: the old timers stay visible while the new text
    // is read.
    EXPECT_EQ(previews.size(), 2u);
    model->answer("salad bowl", "salad bowl", 5, "minutes");
    settle();
    EXPECT_EQ(previews.back(), shown({ now(0, "Soup", 600), after(1, "Salad bowl", 300, 0) }));
}

TEST_F(SentenceModelReaderTest, CommitReusesTheReadingOfTheSameText)
{
    reader.note("tea 3 then soup", publish());
    settle();
    model->answer("soup", "soup", 4, "minutes");
    // The answer came within the pause, so the timers are the first thing shown and no placeholder
    // appears.
    queue->advance(0.41);
    const Timers timers { now(0, "Tea", 180), after(1, "Soup", 240, 0) };
    EXPECT_EQ(previews.back(), shown(timers));

    commit("tea 3 then soup");
    EXPECT_EQ(committed, std::optional<std::optional<Timers>>(timers));
    // The text is unchanged, so the commit takes the finished reading and the model is not asked
    // again.
    EXPECT_EQ(model->requests.size(), 1u);

    // Noting the same text again keeps the job but restarts the pause.
    previews.clear();
    reader.note("tea 3 then soup", publish());
    queue->advance(0.3);
    EXPECT_TRUE(previews.empty());
    // 0.3 + 0.11 seconds passes the restarted pause, and the kept result is shown without another
    // request.
    queue->advance(0.11);
    EXPECT_EQ(previews, (std::vector<std::optional<SentencePreview>> { shown(timers) }));
    EXPECT_EQ(model->requests.size(), 1u);
}

TEST_F(SentenceModelReaderTest, CommitOfAnotherTextReadsAnew)
{
    SentenceLogCapture log;
    reader.note("tea 3 then soup", publish());
    settle();
    commit("tea 3 then stew");
    settle();
    ASSERT_EQ(model->requests.size(), 2u);
    // A commit of a different text gives up the reading that typing had started.
    EXPECT_TRUE(model->requests[0].cancelled);
    EXPECT_EQ(model->requests[1].request.prompt, "stew");
    EXPECT_FALSE(committed);

    // An edit to another text while the commit waits reads that text
    // instead: the commit's reading is cancelled.
    reader.note("tea 3 then stew!", publish());
    // Cancelled within the note call itself. The waiting commit still gets its answer, none, once
    // the queue runs, so its caller is not left hanging.
    EXPECT_TRUE(model->requests[1].cancelled);
    settle();
    EXPECT_EQ(committed, kNoTimers);
    // The length is that of the committed text: "tea 3 then stew" has 15 characters, the edited
    // one 16.
    EXPECT_EQ(log.lines.back(), "commit drop cancelled length 15");
}

TEST_F(SentenceModelReaderTest, ARejectedAnswerIsAskedOnceMore)
{
    SentenceLogCapture log;
    commit("tea 3 then soup");
    settle();
    model->answer("soup", "minutes", 4, "minutes"); // only a unit: rejected
    // The second request is made while the rejected answer is being delivered, before the queue
    // runs again.
    ASSERT_EQ(model->requests.size(), 2u);
    EXPECT_EQ(model->sessions.size(), 2u); // a fresh session for the retry
    model->answer("soup", "Soup", 4, "minutes");
    settle();
    EXPECT_EQ(committed, std::optional<std::optional<Timers>>(Timers { now(0, "Tea", 180), after(1, "Soup", 240, 0) }));

    // Rejected twice: the slice fails, and with it the phrase.
    commit("tea 3 then stew");
    settle();
    // An empty name and then a zero amount: different faults draw on the same single retry, so
    // this phrase adds two requests to the earlier two.
    model->answer("stew", "", 4, "minutes");
    model->answer("stew", "stew", 0, "minutes");
    settle();
    EXPECT_EQ(model->requests.size(), 4u);
    EXPECT_EQ(committed, kNoTimers);
    EXPECT_EQ(log.lines.back(), "commit drop model failed length 15");
}

TEST_F(SentenceModelReaderTest, ErrorsAndTheDeadlineFailWithoutRetry)
{
    SentenceLogCapture log;
    commit("tea 3 then soup");
    settle();
    // The reader still waits at 5.5 seconds and has given up by 6.1. The late request is
    // cancelled, and the deadline counts as a failure, so no second one follows.
    queue->advance(5.5);
    EXPECT_FALSE(committed);
    queue->advance(0.6);
    EXPECT_TRUE(model->requests[0].cancelled);
    EXPECT_EQ(model->requests.size(), 1u);
    EXPECT_EQ(committed, kNoTimers);

    commit("tea 3 then stew");
    settle();
    model->fail("stew");
    settle();
    // One request for each of the two phrases: an error from the model is not tried again.
    EXPECT_EQ(model->requests.size(), 2u);
    EXPECT_EQ(committed, kNoTimers);

    // An answer that does not decode is an error too, not a rejection.
    commit("tea 3 then broth");
    settle();
    // The reply arrives as content but lacks "amount" and "unit", so it never gets as far as the
    // checks that would allow a retry.
    model->reply(*model->pendingFor("broth"), { LanguageModelReply::Kind::content, Json { { "name", "broth" } }, {} });
    settle();
    EXPECT_EQ(model->requests.size(), 3u);
    EXPECT_EQ(committed, kNoTimers);
    EXPECT_EQ(log.lines,
        (std::vector<std::string> { "commit model length 15", "commit drop model failed length 15",
            "commit model length 15", "commit drop model failed length 15", "commit model length 16",
            "commit drop model failed length 16" }));
}

TEST_F(SentenceModelReaderTest, SlicesAreAskedTogetherAndKeepTheirOrder)
{
    // "hours" sends a phrase without digits to the model.
    commit("hours of soup then stew, broth");
    settle();
    // All three slices are pending at once, so no request waits for another's answer and a slow
    // slice does not hold back the asking of the rest.
    ASSERT_EQ(model->pendingCount(), 3u);
    // Answers arrive in any order; the timers keep the phrase's.
    model->answer("broth", "broth", 2, "minutes");
    model->answer("stew", "stew", 9, "minutes");
    // Two of three answers are not enough: the commit answers once, for the whole phrase.
    EXPECT_FALSE(committed);
    model->answer("hours of soup", "soup", 2, "hours");
    settle();
    // Ids come from the place in the phrase, not from the order of arrival. Broth follows timer 0
    // and not timer 1: after the comma it shares stew's predecessor, so both start when the soup
    // ends.
    EXPECT_EQ(committed,
        std::optional<std::optional<Timers>>(
            Timers { now(0, "Soup", 7200), after(1, "Stew", 540, 0), after(2, "Broth", 120, 0) }));
}

TEST_F(SentenceModelReaderTest, CancelIsRefusedWhileACommitWaits)
{
    SentenceLogCapture log;
    commit("tea 3 then soup");
    settle();
    // A commit must get its answer, so cancel leaves the request running and only logs that it was
    // ignored.
    reader.cancel();
    EXPECT_EQ(log.lines.back(), "commit cancel ignored");
    EXPECT_FALSE(model->requests[0].cancelled);
    model->answer("soup", "soup", 4, "minutes");
    settle();
    EXPECT_EQ(committed, std::optional<std::optional<Timers>>(Timers { now(0, "Tea", 180), after(1, "Soup", 240, 0) }));

    // With no commit waiting, cancel drops the preview and the reading.
    reader.note("tea 3 then stew", publish());
    settle();
    reader.cancel();
    EXPECT_TRUE(model->requests.back().cancelled);
    // Well past the pause, to show that the waiting preview was dropped along with the request.
    // Not even an empty preview is published.
    queue->advance(1);
    EXPECT_TRUE(previews.empty());
}

TEST_F(SentenceModelReaderTest, AFailedReadingShowsTheTimersShownBefore)
{
    reader.note("tea 3 then soup", publish());
    settle();
    model->answer("soup", "soup", 4, "minutes");
    queue->advance(0.41);
    const SentencePreview before = shown({ now(0, "Tea", 180), after(1, "Soup", 240, 0) });
    ASSERT_EQ(previews.back(), before);

    reader.note("tea 3 then soup 4 5", publish()); // two numbers: never valid
    settle();
    queue->advance(0.41);
    EXPECT_EQ(previews.size(), 1u); // no placeholder: timers were shown
    // The slice holds both 4 and 5, and one amount cannot restate both, so this answer is rejected
    // and so is the identical one given to the retry.
    model->answer("soup 4 5", "soup", 4, "minutes");
    model->answer("soup 4 5", "soup", 4, "minutes");
    settle();
    EXPECT_EQ(previews.back(), before);

    // A text edited into a plain length: none at once, the kept timers forgotten.
    reader.note("25", publish());
    // A plain length is no sentence, so the preview is cleared inside the call, without waiting
    // for the pause.
    EXPECT_EQ(previews.back(), std::nullopt);
    reader.note("tea 3 then stew", publish());
    settle();
    // These timers would be the fallback for a failed reading, but the plain length above ended
    // that typing, so the soup timers must not come back.
    model->fail("stew");
    queue->advance(0.41);
    // Failed before any timers were shown in this typing: nothing more.
    EXPECT_EQ(previews.back(), std::nullopt);
}

TEST_F(SentenceModelReaderTest, APlaceholderStaysWhenTheFirstReadingFails)
{
    reader.note("tea 3 then soup", publish());
    // Advancing the clock also runs the work already due, so the request for "soup" exists by the
    // time it fails below.
    queue->advance(0.41);
    EXPECT_EQ(previews, (std::vector<std::optional<SentencePreview>> { kReading }));
    model->fail("soup");
    settle();
    // A failed reading with no earlier timers publishes nothing, so the placeholder is still the
    // last preview.
    EXPECT_EQ(previews, (std::vector<std::optional<SentencePreview>> { kReading }));
}

TEST_F(SentenceModelReaderTest, WithoutTheModelNothingIsAsked)
{
    SentenceLogCapture log;
    model->available = false;
    reader.note("tea 3 then soup", publish());
    // Published at once and without a pause, since no reading will follow.
    EXPECT_EQ(previews, (std::vector<std::optional<SentencePreview>> { std::nullopt }));
    commit("tea 3 then soup");
    // The answer is there before commit returns, with no need to run the queue.
    EXPECT_EQ(committed, kNoTimers);
    EXPECT_EQ(log.lines, (std::vector<std::string> { "commit model length 15", "commit drop gate length 15" }));
    reader.prepare();
    // Preparing warms up the model only when it is available; once it is, a single prewarm is made
    // and still no request.
    EXPECT_EQ(model->prewarms, 0);

    model->available = true;
    reader.prepare();
    EXPECT_EQ(model->prewarms, 1);
    EXPECT_TRUE(model->requests.empty());

    // An invalid slice fails the phrase without asking the model.
    commit("soup then eggs 13 hours");
    settle();
    // Not even "soup" is asked, though it needs the model: 13 hours is over the limit, so the
    // phrase cannot succeed whatever the model says.
    EXPECT_TRUE(model->requests.empty());
    EXPECT_EQ(committed, kNoTimers);
}

} // namespace
} // namespace bexo
