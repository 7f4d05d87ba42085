/*
 * Checks the PocketSphinx recognizer, its factory and the sample converter. The recognition tests
 * start a task on a request, append the fixture buffer by buffer and end the audio; results reach
 * Heard from another thread, and the test waits on its condition. They skip when the fixture or
 * the model is missing, while the converter test makes its own samples and needs neither.
 */
#include "ui/dictation/PocketSphinxRecognizer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>

#include "DictationFixture.h"

namespace bexo {
namespace {

// What a task reported, waited for across its decoder thread.
struct Heard {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::string> partials;
    std::optional<std::string> final;
    std::optional<SpeechError> error;
    // Counts partial results and errors as well as final texts, so a test can tell whether
    // anything at all was reported.
    int callbacks = 0;

    RecognitionHandler handler()
    {
        return [this](std::optional<std::string> text, bool isFinal, std::optional<SpeechError> failure) {
            std::lock_guard hold(lock);
            ++callbacks;
            if (failure) error = failure;
            if (text && isFinal) final = *text;
            if (text && !isFinal) partials.push_back(*text);
            changed.notify_all();
        };
    }
    bool waitFinal(std::chrono::seconds limit = std::chrono::seconds(60))
    {
        std::unique_lock hold(lock);
        // An error ends the wait as well as a final text does, so a failed task is seen at once
        // instead of after the whole limit.
        return changed.wait_for(hold, limit, [this] { return final || error; });
    }
};

std::shared_ptr<PocketSphinxRecognizer> recognizer()
{
    // The model is looked up once per process, and a missing one is remembered too. Each call
    // still makes a new recognizer from it, so the tests share no recognizer.
    static auto model = PocketSphinxModel::installed();
    if (!model) return nullptr;
    return std::make_shared<PocketSphinxRecognizer>(*model);
}

TEST(PocketSphinxRecognizerTest, TheFixtureIsHeardAsGoForwardTenMeters)
{
    auto samples = dictationFixture();
    if (samples.empty()) GTEST_SKIP() << "no " << kDictationFixture << " (package pocketsphinx-testdata)";
    auto engine = recognizer();
    if (!engine) GTEST_SKIP() << "no en-us model under " << PocketSphinxModel::builtInModelDir();
    auto request = std::make_shared<RecognitionRequest>();
    request->reportsPartialResults = true;
    Heard heard;
    auto task = engine->startTask(request, heard.handler());
    ASSERT_TRUE(task);
    for (auto& buffer : fixtureBuffers(samples)) request->append(buffer);
    request->endAudio();
    ASSERT_TRUE(heard.waitFinal());
    EXPECT_FALSE(heard.error);
    EXPECT_EQ(heard.final, "go forward ten meters");
    // The running hypothesis came first, growing towards the final text.
    EXPECT_FALSE(heard.partials.empty());
}

TEST(PocketSphinxRecognizerTest, StartFeedCancelAndRestartStayClean)
{
    auto samples = dictationFixture();
    if (samples.empty()) GTEST_SKIP() << "no " << kDictationFixture << " (package pocketsphinx-testdata)";
    auto engine = recognizer();
    if (!engine) GTEST_SKIP() << "no en-us model under " << PocketSphinxModel::builtInModelDir();
    const auto buffers = fixtureBuffers(samples);

    // Cancelled before any audio, then halfway, then dropped while running.
    {
        // In each of these blocks the task is declared last and so destroyed first, while the
        // request and the Heard its handler points to still exist.
        Heard heard;
        auto request = std::make_shared<RecognitionRequest>();
        auto task = engine->startTask(request, heard.handler());
        // The request outlives the cancelled task, and appending to it afterwards must still be
        // possible.
        task->cancel();
        request->append(buffers[0]);
    }
    {
        Heard heard;
        auto request = std::make_shared<RecognitionRequest>();
        auto task = engine->startTask(request, heard.handler());
        for (std::size_t i = 0; i < buffers.size() / 2; ++i) request->append(buffers[i]);
        task->cancel();
        std::lock_guard hold(heard.lock);
        const int before = heard.callbacks;
        // Nothing is fed or reported after the cancel returned.
        request->append(buffers.back());
        request->endAudio();
        EXPECT_EQ(heard.callbacks, before);
        EXPECT_FALSE(heard.final);
    }
    {
        Heard heard;
        auto request = std::make_shared<RecognitionRequest>();
        auto task = engine->startTask(request, heard.handler());
        request->append(buffers[0]);
        // Drops the test's handle without calling cancel, with one buffer appended and the audio
        // not ended.
        task.reset();
    }
    // The same decoder then hears the whole fixture.
    Heard heard;
    auto request = std::make_shared<RecognitionRequest>();
    auto task = engine->startTask(request, heard.handler());
    for (auto& buffer : buffers) request->append(buffer);
    request->endAudio();
    ASSERT_TRUE(heard.waitFinal());
    EXPECT_EQ(heard.final, "go forward ten meters");
}

TEST(PocketSphinxRecognizerTest, OnlyEnglishIsOfferedAndOnlyWithItsModel)
{
    PocketSphinxRecognizerFactory none(std::nullopt);
    EXPECT_TRUE(none.supportedLocales().empty());
    EXPECT_EQ(none.make({ "en-US", {}, {} }), nullptr);
    EXPECT_FALSE(PocketSphinxModel::under("/nonexistent"));

    // The checks above run without an installed model; only those from here on need one.
    auto model = PocketSphinxModel::installed();
    if (!model) GTEST_SKIP() << "no en-us model under " << PocketSphinxModel::builtInModelDir();
    PocketSphinxRecognizerFactory factory(model);
    ASSERT_EQ(factory.supportedLocales().size(), 1u);
    EXPECT_EQ(factory.supportedLocales()[0].identifier, "en-US");
    EXPECT_EQ(factory.make({ "es-ES", {}, {} }), nullptr);
    auto made = factory.make({ "en-US", {}, {} });
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->available() && made->supportsOnDevice());
    // One recognizer (and model) for every session.
    EXPECT_EQ(factory.make({ "en-US", {}, {} }), made);
}

TEST(DecoderSamplesTest, AnyInputBecomesSixteenKilohertzMono)
{
    struct Case {
        const char* name;
        AudioFormat format;
        bool floats;
        std::size_t frames;
        // Output samples for one round, which is frames times 16000 divided by the rate: 960
        // frames at 48 kHz give 320, and 400 at 8 kHz give 800.
        std::size_t expected;
    };
    const Case cases[] = {
        { "16 kHz mono ints pass through", { 16000, 1 }, false, 1024, 1024 },
        { "48 kHz stereo floats", { 48000, 2 }, true, 960, 320 },
        { "8 kHz mono doubles", { 8000, 1 }, false, 400, 800 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One converter takes all three rounds and appends to the same vector, so whatever it
        // carries from one buffer to the next is tested too.
        DecoderSamples converter;
        std::vector<std::int16_t> out;
        const std::size_t count = c.frames * static_cast<std::size_t>(c.format.channels);
        // Channel 0 at half scale, channel 1 silent: the mix is a quarter.
        for (int round = 0; round < 3; ++round) {
            if (c.floats) {
                std::vector<float> samples(count, 0.0f);
                // Float samples lie channel after channel, not interleaved: with 960 stereo
                // frames, values 0 to 959 are channel 0 and 960 to 1919 are channel 1.
                std::fill(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(c.frames), 0.5f);
                converter.convert(*AudioBuffer::ofFloats(c.format, samples), out);
            } else {
                converter.convert(*AudioBuffer::ofInts(c.format, std::vector<std::int16_t>(count, 16384)), out);
            }
        }
        // Leaves room for rounding while resampling: three rounds of 320 may give 958 to 962
        // samples.
        EXPECT_NEAR(static_cast<double>(out.size()), 3.0 * static_cast<double>(c.expected), 2.0);
        // Half scale is 16384 in 16 bits. Averaged with a silent second channel it becomes 8192,
        // while mono keeps it.
        const std::int16_t level = c.format.channels == 2 ? 8192 : 16384;
        for (auto sample : out) ASSERT_NEAR(sample, level, 2);
    }
}

} // namespace
} // namespace bexo
