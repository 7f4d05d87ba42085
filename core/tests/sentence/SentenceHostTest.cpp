// The order in which a settled phrase is resolved, and its log lines: the
// language model when the gate wants it, then a plain length, then the rules.

#include <gtest/gtest.h>

#include <cctype>

#include "SentenceLogCapture.h"
#include "core/foundation/UnicodeText.h"
#include "core/sentence/SentenceHost.h"
#include "core/text/TextLookup.h"
#include "platform/memory/FakeLanguageModel.h"
#include "platform/memory/ManualScheduler.h"

namespace bexo {
namespace {

using Lines = std::vector<std::string>;

class SentenceHostTest : public ::testing::Test {
protected:
    void SetUp() override { TextTables::setCurrentLanguage(TextLanguage::english); }
    void TearDown() override { TextTables::setCurrentLanguage(language_); }

    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>(Instant::sinceReferenceDate(1000));
    std::shared_ptr<ManualScheduler> queue = std::make_shared<ManualScheduler>(clock);
    SentenceHost host { queue };

    std::optional<SentenceResolution> resolved;
    void resolve(const std::string& phrase)
    {
        resolved.reset();
        host.resolve(phrase, [this](SentenceResolution r) { resolved = std::move(r); });
    }

private:
    TextLanguage language_ = TextTables::currentLanguage();
};

PlannedTimer now(int id, std::string name, double seconds)
{
    return { id, std::move(name), seconds, false, std::nullopt };
}

PlannedTimer after(int id, std::string name, double seconds, int follows)
{
    return { id, std::move(name), seconds, true, follows };
}

// The system's own model is missing here: the gate refuses every phrase.
TEST_F(SentenceHostTest, WithoutTheModelTheRulesReadEveryPhrase)
{
    struct Case {
        const char* phrase;
        SentenceResolution resolution;
        const char* line; // the last line
    };
    const Case cases[] = {
        { "25", SentenceResolution::plain(1500), "commit branch plain parse count 1 seconds 1500 name length 0 unit minutes" },
        { "1:30", SentenceResolution::plain(90), "commit branch plain parse count 1 seconds 90 name length 0 unit seconds" },
        { "tea 3 and pasta 11", SentenceResolution::codeRead({ now(0, "Tea", 180), now(1, "Pasta", 660) }),
            "commit branch codeRead count 2 seconds 180,660 name length 3,5 unit minutes,minutes" },
        { "focus 25 then break 5", SentenceResolution::codeRead({ now(0, "Focus", 1500), after(1, "Break", 300, 0) }),
            "commit branch codeRead count 2 seconds 1500,300 name length 5,5 unit minutes,minutes" },
        { "media hora", SentenceResolution::codeRead({ now(0, "Timer", 1800) }),
            "commit branch codeRead count 1 seconds 1800 name length 5 unit minutes" },
        // After the rule reader's own line.
        { "soup", SentenceResolution::failed("unreadable"), "commit drop unreadable length 4" },
        { "", SentenceResolution::failed("unreadable"), "commit drop unreadable length 0" },
        // A length is read, but no timer takes it: the field can say the limit.
        { "13h", SentenceResolution::failed("outOfRange"), "commit drop out of range length 3" },
        { "eggs 13 hours", SentenceResolution::failed("outOfRange"), "commit drop out of range length 13" },
    };
    for (const auto& c : cases) {
        SentenceLogCapture log;
        resolve(c.phrase);
        ASSERT_TRUE(resolved) << c.phrase;
        EXPECT_EQ(*resolved, c.resolution) << c.phrase;
        ASSERT_GE(log.lines.size(), 3u) << c.phrase;
        const std::string length = std::to_string(text::characterCount(c.phrase));
        EXPECT_EQ(log.lines[0], "commit text length " + length);
        EXPECT_EQ(log.lines[1], "commit branch skip model length " + length);
        // The user's words stay out of the info lines.
        const std::string phrase = c.phrase;
        for (const auto& line : log.lines)
            if (!phrase.empty() && !std::isdigit(static_cast<unsigned char>(phrase[0]))) {
                EXPECT_EQ(line.find(phrase), std::string::npos) << line;
            }
        for (const char* name : { "Tea", "Pasta", "Focus", "Break", "soup" })
            for (const auto& line : log.lines) EXPECT_EQ(line.find(name), std::string::npos) << line;
        EXPECT_EQ(log.lines.back(), c.line) << c.phrase;
    }

    // The preview comes from the rules at once; cancel and prepare ask nothing.
    std::vector<std::optional<SentencePreview>> previews;
    host.note("tea 3 then soup", [&](std::optional<SentencePreview> p) { previews.push_back(p); });
    EXPECT_EQ(previews, (std::vector<std::optional<SentencePreview>> { SentencePreview { false, { now(0, "Tea", 180) } } }));
    host.cancel();
    host.prepare();
    EXPECT_EQ(queue->pendingCount(), 0u);
}

// Without the model the rules preview a phrase as it is typed: every slice
// read so far, the one still being typed ("pas") left out; a plain length
// is no sentence and previews nothing.
TEST_F(SentenceHostTest, WithoutTheModelTheRulesPreviewWhatTheyReadSoFar)
{
    using Preview = std::optional<SentencePreview>;
    const auto read = [](std::vector<PlannedTimer> timers) { return Preview(SentencePreview { false, std::move(timers) }); };
    const struct {
        const char* phrase;
        Preview preview;
    } cases[] = {
        { "tea 3 and pasta 11", read({ now(0, "Tea", 180), now(1, "Pasta", 660) }) },
        { "tea 3 then pas", read({ now(0, "Tea", 180) }) },
        { "focus 25 then break 5", read({ now(0, "Focus", 1500), after(1, "Break", 300, 0) }) },
        { "tea", std::nullopt },
        { "soup then tea 3", std::nullopt }, // an unread slice before the caret
        { "25", std::nullopt },
        { "1:30", std::nullopt },
        { "", std::nullopt },
    };
    for (const auto& c : cases) {
        SentenceLogCapture log;
        Preview got = SentencePreview { true, {} };
        host.note(c.phrase, [&](Preview p) { got = std::move(p); });
        EXPECT_EQ(got, c.preview) << c.phrase;
        EXPECT_TRUE(log.lines.empty()) << c.phrase; // typing logs nothing
    }
    EXPECT_EQ(queue->pendingCount(), 0u);
}

TEST_F(SentenceHostTest, CancelBeforeAnyNoteMakesNoReader)
{
    host.cancel();
    EXPECT_FALSE(host.hasReader());
    resolve("tea 3");
    EXPECT_TRUE(host.hasReader());
}

TEST_F(SentenceHostTest, TheModelComesFirstWhenTheGateWantsIt)
{
    auto model = std::make_shared<FakeLanguageModel>();
    ScopedLanguageModel installed(model);
    SentenceLogCapture log;

    resolve("tea 3 then soup");
    queue->runDue();
    EXPECT_FALSE(resolved); // waits for the model
    model->answer("soup", "soup", 4, "minutes");
    queue->runDue();
    ASSERT_TRUE(resolved);
    EXPECT_EQ(*resolved, SentenceResolution::model({ now(0, "Tea", 180), after(1, "Soup", 240, 0) }));
    EXPECT_EQ(log.lines,
        (Lines { "commit text length 15", "commit model length 15",
            "commit branch model count 2 seconds 180,240 name length 3,4 unit minutes,minutes" }));

    // A plain length never goes to the model, even with the model there.
    log.lines.clear();
    resolve("25");
    EXPECT_EQ(*resolved, SentenceResolution::plain(1500));
    EXPECT_EQ(log.lines.at(1), "commit branch skip model length 2");

    // The model failing: on to the plain length and the rules.
    log.lines.clear();
    resolve("tea 3 then soup 5");
    queue->runDue();
    EXPECT_TRUE(model->requests.size() == 1u); // "soup 5" is read by the rules
    EXPECT_EQ(*resolved, SentenceResolution::model({ now(0, "Tea", 180), after(1, "Soup", 300, 0) }));

    log.lines.clear();
    resolve("tea 3 then stew");
    queue->runDue();
    model->fail("stew");
    queue->runDue();
    ASSERT_TRUE(resolved);
    EXPECT_EQ(*resolved, SentenceResolution::failed("unreadable"));
    EXPECT_EQ(log.lines,
        (Lines { "commit text length 15", "commit model length 15",
            "commit drop model failed length 15", "commit drop model empty length 15",
            "commit drop codeRead needs model length 4", "commit drop unreadable length 15" }));
}

TEST_F(SentenceHostTest, SpanishWithoutASpanishModelTakesTheRules)
{
    auto model = std::make_shared<FakeLanguageModel>();
    model->locales = { "en" };
    ScopedLanguageModel installed(model);
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    SentenceLogCapture log;
    resolve("té 4 y luego pasta 11");
    ASSERT_TRUE(resolved);
    EXPECT_EQ(*resolved, SentenceResolution::codeRead({ now(0, "Té", 240), after(1, "Pasta", 660, 0) }));
    EXPECT_EQ(log.lines.at(1), "commit branch skip model length 21");
    EXPECT_TRUE(model->requests.empty());
}

} // namespace
} // namespace bexo
