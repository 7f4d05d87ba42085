/*
 * Drives the duration field's coordinator through typing, Return, Tab, Escape, blur, teardown and
 * dictation, with a fake field, a host whose answers are released by hand and a scheduler that
 * moves only when told. Typed text reaches the bound string through a queued sync; a command may
 * then open a settle, and the host's answer ends in a commit, a list of timers, a miss or nothing.
 * Each step therefore needs its queue run or its answer given before the result is checked. The
 * last test uses the app's own sentence host instead.
 */
#include <gtest/gtest.h>

#include "DurationFieldTestSupport.h"
#include "core/duration/DurationFormat.h"
#include "core/sentence/SentenceHost.h"
#include "platform/memory/ManualScheduler.h"

using namespace bexo;
using test::FakeField;

namespace {

// A field as the live card places it, with every callback recorded.
struct Rig {
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>();
    // Built from clock, so clock has to stay declared above it.
    ManualScheduler scheduler { clock };
    test::HeldSentenceHost host;
    test::SteeredDictation dictation;
    FakeField field;
    std::string text;
    // The text handed to onCommit and whether the timer should start, including commits the
    // callback then rejects.
    std::vector<std::pair<std::string, bool>> commits;
    bool accept = true;
    std::vector<std::vector<PlannedTimer>> sentences;
    std::vector<std::optional<SentencePreview>> previews;
    int misses = 0, cancels = 0, typing = 0;
    // Declared last so that the rig releases it before the members its callbacks write to.
    std::shared_ptr<DurationFieldCoordinator> coordinator;

    explicit Rig(bool sentences = true, bool startsOnReturn = true)
    {
        DurationFieldBoxSettings box;
        box.text = Binding<std::string>::over(text);
        box.sentences = sentences;
        box.startsOnReturn = startsOnReturn;
        box.onCommit = [this](const std::string& t, bool start) {
            // Recorded before it is judged, so a rejected text such as abc still counts as one
            // commit.
            commits.emplace_back(t, start);
            // The editor's reader: a length or nothing.
            return accept && DurationFormat::parse(t).has_value();
        };
        // The constructor's bool parameter hides the member of the same name, hence the explicit
        // this.
        box.onSentence = [this](std::vector<PlannedTimer> timers) { this->sentences.push_back(std::move(timers)); };
        box.onPreview = [this](std::optional<SentencePreview> p) { previews.push_back(std::move(p)); };
        box.onMiss = [this] { ++misses; };
        box.onCancel = [this] { ++cancels; };
        box.onTyping = [this] { ++typing; };
        coordinator = DurationFieldCoordinator::make(std::move(box), { scheduler, host, dictation });
        coordinator->attach(&field);
        // Runs the work queued by attaching, including the focus request, before editing begins.
        scheduler.runDue();
        coordinator->beginEditing();
    }

    void type(const std::string& t)
    {
        // The field must hold the new value before textChanged, and the queue must run after it:
        // the sync that updates text and reports typing happens there.
        field.value = t;
        coordinator->textChanged();
        scheduler.runDue();
    }
};

} // namespace

TEST(DurationFieldCoordinatorTest, ReturnOnALengthSettlesAndCommitsItStarted)
{
    test::DictationLogCapture log;
    Rig rig;
    EXPECT_TRUE(rig.field.focused); // focus arrives on the next turn
    rig.type("25");
    EXPECT_EQ(rig.text, "25");
    EXPECT_EQ(rig.typing, 1);
    EXPECT_EQ(rig.field.sentenceMode, false);
    EXPECT_TRUE(rig.coordinator->command(FieldCommand::insertNewline));
    ASSERT_EQ(rig.host.pending.size(), 1u);
    // The settle waits for this answer. A bare 25 reads as minutes, so 25 * 60 = 1500 seconds; the
    // commit still carries the typed text, not the seconds.
    rig.host.answer(SentenceResolution::plain(1500));
    EXPECT_EQ(rig.commits, (std::vector<std::pair<std::string, bool>> { { "25", true } }));
    EXPECT_TRUE(rig.coordinator->committed());
    EXPECT_FALSE(rig.coordinator->settling());
    ASSERT_FALSE(rig.previews.empty());
    EXPECT_EQ(rig.previews.back()->timers, (std::vector<PlannedTimer> { { 0, "Timer", 1500 } }));
    EXPECT_TRUE(log.has("finish settle start yes delay 0.00"));
    EXPECT_TRUE(log.has("finish branch plain parse count 1 seconds 1500.0 name length 0 unit minutes"));
    // The blur that follows commits nothing more.
    rig.coordinator->endEditing(FieldTextMovement::other);
    EXPECT_EQ(rig.commits.size(), 1u);
}

TEST(DurationFieldCoordinatorTest, ReturnWithoutStartCommitsAPlainLengthAtOnceAndAMissRefocuses)
{
    Rig rig(false, false);
    rig.type("1:30");
    rig.coordinator->command(FieldCommand::insertNewline);
    // With sentences off, text that parses as a length skips the host altogether.
    EXPECT_TRUE(rig.host.pending.empty());
    EXPECT_EQ(rig.commits, (std::vector<std::pair<std::string, bool>> { { "1:30", false } }));

    // Text that reads neither way goes through the settle and misses.
    test::DictationLogCapture log;
    Rig other(false, false);
    other.type("abc");
    // Focus is dropped by hand so that finding it again below can only come from the miss.
    other.field.focused = false;
    other.coordinator->command(FieldCommand::insertNewline);
    other.host.answer(SentenceResolution::failed("unreadable"));
    EXPECT_EQ(other.misses, 1);
    EXPECT_TRUE(other.commits.empty());
    EXPECT_TRUE(log.has("finish drop unreadable length 3"));
    // The refocus is queued, not immediate.
    other.scheduler.runDue();
    EXPECT_TRUE(other.field.focused);
}

TEST(DurationFieldCoordinatorTest, CommandsThatDoNothingAndTabs)
{
    Rig rig;
    rig.type("25");
    // True means the command was consumed, even though nothing is settled or committed; an unknown
    // command returns false.
    EXPECT_TRUE(rig.coordinator->command(FieldCommand::insertNewline, /*shiftOrOption=*/true));
    EXPECT_TRUE(rig.coordinator->command(FieldCommand::insertLineBreak));
    EXPECT_TRUE(rig.coordinator->command(FieldCommand::insertNewlineIgnoringFieldEditor));
    EXPECT_FALSE(rig.coordinator->command(FieldCommand::other));
    EXPECT_TRUE(rig.host.pending.empty());
    EXPECT_TRUE(rig.commits.empty());
    // Tab on a length commits it, not started.
    rig.coordinator->command(FieldCommand::insertTab);
    EXPECT_EQ(rig.commits, (std::vector<std::pair<std::string, bool>> { { "25", false } }));

    // Tab on a sentence that wants the model keeps the text.
    Rig model;
    model.host.modelWanted = true;
    model.type("tea 3 and pasta 11");
    EXPECT_EQ(model.field.sentenceMode, true);
    EXPECT_TRUE(model.coordinator->command(FieldCommand::insertBacktab));
    // Backtab is consumed like Tab, but no request is opened because leaving the field must not
    // start the model.
    EXPECT_TRUE(model.host.pending.empty());
    EXPECT_TRUE(model.commits.empty());
}

TEST(DurationFieldCoordinatorTest, EscapeCancelsOnceAndTheBlurAfterItCommitsNothing)
{
    Rig rig;
    rig.type("40");
    EXPECT_TRUE(rig.coordinator->command(FieldCommand::cancel));
    EXPECT_EQ(rig.cancels, 1);
    EXPECT_EQ(rig.host.cancels, 1);
    // Cancelling also clears the preview by sending an empty one.
    EXPECT_EQ(rig.previews.back(), std::nullopt);
    EXPECT_TRUE(rig.coordinator->closed());
    rig.coordinator->endEditing(FieldTextMovement::other);
    EXPECT_TRUE(rig.commits.empty());
    EXPECT_EQ(rig.cancels, 1);
    // Typing after the cancel reaches nobody.
    rig.type("41");
    // Still 1 from typing 40: a closed coordinator drops the later change.
    EXPECT_EQ(rig.typing, 1);
}

TEST(DurationFieldCoordinatorTest, BlurCommitsOrCancelsOrKeepsASentence)
{
    // The last two columns are the expected number of onCommit calls and onCancel calls after the
    // blur.
    struct Case {
        const char* text;
        bool sentences;
        bool modelWanted;
        FieldTextMovement movement;
        std::size_t commits;
        int cancels;
    } cases[] = {
        { "25", false, false, FieldTextMovement::other, 1, 0 },
        { "abc", false, false, FieldTextMovement::other, 1, 1 }, // no length: the editor rejects, then cancel
        { "tea 3", true, true, FieldTextMovement::other, 0, 0 }, // kept for the user
        { "25", false, false, FieldTextMovement::tab, 0, 0 }, // the command handler owns these
        { "25", false, false, FieldTextMovement::returnKey, 0, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each row gets its own rig, since a commit or cancel would change how the next blur is
        // handled.
        Rig rig(c.sentences, false);
        rig.host.modelWanted = c.modelWanted;
        rig.type(c.text);
        rig.coordinator->endEditing(c.movement);
        EXPECT_EQ(rig.commits.size(), c.commits);
        EXPECT_EQ(rig.cancels, c.cancels);
    }
    // A field that never had focus commits nothing on blur.
    Rig unfocused;
    // The rig's own coordinator has already begun editing, so a second one is made from the same
    // settings. Its callbacks still record into this rig, where a stray commit would show.
    auto fresh = DurationFieldCoordinator::make(
        unfocused.coordinator->box(), { unfocused.scheduler, unfocused.host, unfocused.dictation });
    FakeField field;
    fresh->attach(&field);
    fresh->endEditing(FieldTextMovement::other);
    EXPECT_TRUE(unfocused.commits.empty());
}

TEST(DurationFieldCoordinatorTest, OnlyTheLatestOfTwoSettlesActs)
{
    test::DictationLogCapture log;
    Rig rig;
    rig.type("tea 3");
    rig.coordinator->command(FieldCommand::insertNewline);
    rig.type("tea 4");
    rig.coordinator->command(FieldCommand::insertNewline);
    // The second Return does not withdraw the first request; both stay open and are answered
    // oldest first.
    ASSERT_EQ(rig.host.pending.size(), 2u);
    // A valid reading, 3 * 60 = 180, is still dropped because a newer settle has begun.
    rig.host.answer(SentenceResolution::codeRead({ { 0, "Tea", 180 } }));
    EXPECT_TRUE(rig.sentences.empty());
    EXPECT_TRUE(log.has("finish drop superseded length 5"));
    rig.host.answer(SentenceResolution::codeRead({ { 0, "Tea", 240 } }));
    ASSERT_EQ(rig.sentences.size(), 1u);
    // From tea 4: 4 * 60 = 240.
    EXPECT_EQ(rig.sentences[0][0].seconds, 240);
    EXPECT_TRUE(log.has("finish branch codeRead count 1 seconds 240 name length 3 unit minutes"));
}

TEST(DurationFieldCoordinatorTest, ATornDownFieldKeepsAPendingCommitButTouchesNothing)
{
    Rig rig;
    rig.type("tea 3 and pasta 11");
    rig.coordinator->command(FieldCommand::insertNewline);
    // Watches the coordinator's lifetime without extending it.
    std::weak_ptr<DurationFieldCoordinator> weak = rig.coordinator;
    rig.coordinator->dismantle();
    rig.coordinator.reset(); // the box is gone; the settle still holds it
    ASSERT_FALSE(weak.expired());
    // Cleared by hand so that any later touch of the field would show as focus.
    rig.field.focused = false;
    // The sentence is still delivered after teardown, with 3 * 60 = 180 and 11 * 60 = 660 seconds.
    // Answering also drops the last reference, so the coordinator is freed.
    rig.host.answer(SentenceResolution::codeRead({ { 0, "Tea", 180 }, { 1, "Pasta", 660 } }));
    EXPECT_EQ(rig.sentences.size(), 1u);
    EXPECT_TRUE(weak.expired());
    rig.scheduler.runDue();
    EXPECT_FALSE(rig.field.focused);

    // Without a settle under way, teardown cancels the host, and a queued
    // sync does nothing.
    Rig idle;
    // Set directly instead of through type, which would run the queue; here the sync must still be
    // waiting at teardown.
    idle.field.value = "12";
    idle.coordinator->textChanged();
    idle.coordinator->dismantle();
    idle.coordinator.reset();
    EXPECT_EQ(idle.host.cancels, 1);
    idle.scheduler.runDue();
    EXPECT_EQ(idle.typing, 0);
}

TEST(DurationFieldCoordinatorTest, DictationReturnWaitsForTheLastWordsAndEscapeRestoresTheBaseline)
{
    Rig rig;
    rig.dictation.isListening = true;
    rig.type("tea");
    EXPECT_TRUE(rig.coordinator->command(FieldCommand::insertNewline));
    EXPECT_TRUE(rig.coordinator->command(FieldCommand::insertNewline)); // still waiting
    // While dictation listens, Return is only remembered, and pressing it twice still leads to one
    // settle.
    EXPECT_TRUE(rig.host.pending.empty());
    rig.dictation.isListening = false;
    // The final words replace the field's text and then settle without another Return.
    rig.dictation.finalText("tea 3");
    EXPECT_EQ(rig.field.value, "tea 3");
    ASSERT_EQ(rig.host.pending.size(), 1u);
    EXPECT_EQ(rig.host.pending.front().first, "tea 3");

    Rig escape;
    escape.dictation.isListening = true;
    // The text to restore on Escape, here what stood before the dictated 1.
    escape.dictation.baseline = "pasta";
    escape.type("pasta 1");
    EXPECT_TRUE(escape.coordinator->command(FieldCommand::cancel));
    EXPECT_EQ(escape.dictation.halts, (std::vector<std::string> { "escape" }));
    EXPECT_EQ(escape.field.value, "pasta");
    // The first Escape ends only the dictation; the editor stays open and uncancelled.
    EXPECT_EQ(escape.cancels, 0);
    EXPECT_FALSE(escape.coordinator->closed());
}

TEST(DurationFieldCoordinatorTest, SilenceAutostartsAfterHalfASecondOrHolds)
{
    Rig rig;
    // A copy of the current settings, so the rig's callbacks stay in place while two flags change.
    DurationFieldBoxSettings box = rig.coordinator->box();
    box.autostart = true;
    box.dictating = true;
    rig.coordinator->update(box);
    // Turning dictating on is what installs the silence handler.
    ASSERT_TRUE(rig.dictation.silence);
    rig.dictation.silence("tea 3");
    rig.host.answer(SentenceResolution::codeRead({ { 0, "Tea", 180 } }));
    EXPECT_TRUE(rig.sentences.empty());
    // The wait is counted from the answer: 0.49 is short of half a second, and 0.49 + 0.02 = 0.51
    // is past it.
    rig.scheduler.advance(0.49);
    EXPECT_TRUE(rig.sentences.empty());
    rig.scheduler.advance(0.02);
    EXPECT_EQ(rig.sentences.size(), 1u);

    Rig hold;
    // Emptied first, so the handler called below must be one that update installed.
    hold.dictation.silence = {};
    DurationFieldBoxSettings holdBox = hold.coordinator->box();
    // Autostart stays off, so silence only resolves and previews the text; even a full second
    // later nothing starts.
    holdBox.dictating = true;
    hold.coordinator->update(holdBox);
    hold.dictation.silence("tea 3");
    hold.host.answer(SentenceResolution::codeRead({ { 0, "Tea", 180 } }));
    hold.scheduler.advance(1);
    EXPECT_TRUE(hold.sentences.empty());
    ASSERT_TRUE(hold.previews.back().has_value());
    EXPECT_EQ(hold.previews.back()->timers.size(), 1u);
    EXPECT_FALSE(hold.coordinator->settling());
}

TEST(AppFieldSentenceHostTest, ResolvesThroughTheAppsHostWhereNoPhraseWantsTheModel)
{
    auto clock = std::make_shared<TestClock>();
    auto scheduler = std::make_shared<ManualScheduler>(clock);
    SentenceHost sentences(scheduler);
    AppFieldSentenceHost host(sentences);
    std::vector<SentenceResolution> answers;
    // All three requests are made before the queue runs, and the checks below rely on answers
    // arriving in the order asked.
    for (const char* text : { "25", "tea 3 and pasta 11", "abc" })
        host.resolve(text, [&](SentenceResolution r) { answers.push_back(std::move(r)); });
    scheduler->runDue();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0], SentenceResolution::plain(1500));
    EXPECT_EQ(answers[1].kind, SentenceResolution::Kind::codeRead);
    EXPECT_EQ(answers[1].timers.size(), 2u);
    EXPECT_EQ(answers[2], SentenceResolution::failed("unreadable"));
    // Linux has no sentence model: nothing wants it.
    EXPECT_FALSE(host.wantsModel("tea 3"));
}
