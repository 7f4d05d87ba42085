// Which phrases go to the language model, and the log formatters.

#include <gtest/gtest.h>

#include "core/sentence/SentenceGate.h"
#include "core/sentence/SentenceLog.h"
#include "core/text/TextLookup.h"
#include "platform/memory/FakeLanguageModel.h"

namespace bexo {
namespace {

// The app language is a process-wide setting, so each test starts from English and hands back
// whatever was set before; otherwise a test that switches to Spanish would change the results of
// later ones.
class SentenceGateTest : public ::testing::Test {
protected:
    void SetUp() override { TextTables::setCurrentLanguage(TextLanguage::english); }
    void TearDown() override { TextTables::setCurrentLanguage(language_); }

    std::shared_ptr<FakeLanguageModel> model = std::make_shared<FakeLanguageModel>();

private:
    // Initialised while the fixture is constructed, before SetUp runs, so it holds the earlier
    // language and not the English set there.
    TextLanguage language_ = TextTables::currentLanguage();
};

TEST_F(SentenceGateTest, PhrasesForTheModel)
{
    // With no model installed the gate refuses every phrase, so the true rows below depend on
    // this.
    ScopedLanguageModel installed(model);
    struct Case {
        const char* text;
        bool wants;
    };
    // One character can turn the verdict: "3 4" joins into the plain length 34, while the comma in
    // "3, 4" keeps two numbers apart and makes a phrase.
    const Case cases[] = {
        { "tea 3", true },
        { "tea 3 and pasta 11", true },
        { "25", false }, // a plain length is never a sentence
        { "1:30", false },
        { "5 min", false },
        { "reading", false },
        { "half an hour of reading", true },
        { "MINUTOS de estudio", true },
        { "minútos", true },
        { "media hora", true },
        { "tea hrs", false }, // "hrs" and "h" are no length words
        { "tea h", false },
        { "3", false },
        { "3 4", false }, // "34" to the duration reader
        { "3, 4", true },
        { "1:30:00:00", true },
        { "", false },
        { "   ", false },
    };
    for (const auto& c : cases) EXPECT_EQ(SentenceGate::wantsModel(c.text), c.wants) << c.text;
}

TEST_F(SentenceGateTest, NoModelOrNoSpanishMeansNoPhrase)
{
    // The system default here: no model at all.
    EXPECT_FALSE(SentenceGate::available());
    EXPECT_FALSE(SentenceGate::readsAppLanguage());
    for (const char* text : { "tea 3", "3 4", "media hora" }) EXPECT_FALSE(SentenceGate::wantsModel(text)) << text;

    ScopedLanguageModel installed(model);
    model->available = false;
    EXPECT_FALSE(SentenceGate::wantsModel("tea 3"));

    model->available = true;
    model->locales = { "en" };
    // The answer follows the current language and the model's locales at each call: true for
    // English here, false once Spanish is set, with the model object unchanged.
    EXPECT_TRUE(SentenceGate::readsAppLanguage());
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    EXPECT_FALSE(SentenceGate::readsAppLanguage());
    EXPECT_FALSE(SentenceGate::wantsModel("té 4 y luego pasta 11"));
    model->locales = { "es" };
    EXPECT_TRUE(SentenceGate::wantsModel("té 4 y luego pasta 11"));
}

TEST_F(SentenceGateTest, NumberRunsAndLengthWords)
{
    // Counts unbroken runs, not digits: "12" is one run, and the colon splits "1:30" into two.
    // Numeric characters of other scripts count too, so "½" and "٣٤" make one run each.
    EXPECT_EQ(SentenceGate::numberRuns("1:30"), 2);
    EXPECT_EQ(SentenceGate::numberRuns("tea 3 and pasta 11"), 2);
    EXPECT_EQ(SentenceGate::numberRuns("12"), 1);
    EXPECT_EQ(SentenceGate::numberRuns(""), 0);
    EXPECT_EQ(SentenceGate::numberRuns("½ and ٣٤"), 2);

    EXPECT_TRUE(SentenceGate::hasLengthWord("un CUARTO de hora"));
    EXPECT_TRUE(SentenceGate::hasLengthWord("tea-minutes"));
    // A digit or hyphen ends a word, so "minutes" is found here, but "minutely" is one longer word
    // and does not match.
    EXPECT_TRUE(SentenceGate::hasLengthWord("5minutes"));
    EXPECT_FALSE(SentenceGate::hasLengthWord("minutely"));
    EXPECT_FALSE(SentenceGate::hasLengthWord("hrs"));
    EXPECT_EQ(SentenceGate::lengthWords().size(), 20u);
}

TEST(SentenceLogFormat, SecondsAndUnits)
{
    // Rounded to whole seconds, so 89.6 gives "90".
    EXPECT_EQ(SentenceLog::seconds(89.6), "90");
    EXPECT_EQ(SentenceLog::seconds(300), "300");
    EXPECT_EQ(SentenceLog::seconds(0), "0");
    struct Case {
        double seconds;
        const char* unit;
    };
    // The unit is the largest one that divides the length evenly: 5400 is 1.5 hours but exactly 90
    // minutes, and 3601 fits only seconds. Zero divides by everything, yet is given as seconds.
    const Case cases[] = { { 7200, "hours" }, { 3600, "hours" }, { 5400, "minutes" }, { 3660, "minutes" },
        { 3601, "seconds" }, { 90, "seconds" }, { 60, "minutes" }, { 30, "seconds" }, { 0, "seconds" } };
    for (const auto& c : cases) EXPECT_EQ(SentenceLog::unit(c.seconds), c.unit) << c.seconds;
}

} // namespace
} // namespace bexo
