/*
 * Runs speech recognition through the loadable module, once with the module as built and once with
 * a search folder that does not exist. The module's entry function yields the engines, the factory
 * joins them with a model to make a recognizer, and audio appended to a request comes back as
 * words or an error through the handler of Final. The second test also checks how long the load is
 * put off.
 */
#include "ui/dictation/ModuleRecognizer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "DictationFixture.h"
#include "app/dictation/FieldDictationSession.h"
#include "platform/linux/LoadableModule.h"
#include "ui/dictation/DictationEngines.h"

namespace bexo {
namespace {

struct Final {
    std::mutex lock;
    std::condition_variable changed;
    std::optional<std::string> text;
    std::optional<SpeechError> error;

    RecognitionHandler handler()
    {
        // The closure keeps a bare pointer to this Final, which therefore has to outlive the task.
        // In the first test heard is declared before task and so is destroyed after it.
        return [this](std::optional<std::string> said, bool isFinal, std::optional<SpeechError> failure) {
            std::lock_guard hold(lock);
            if (failure) error = failure;
            if (said && isFinal) text = *said;
            changed.notify_all();
        };
    }
    bool wait()
    {
        std::unique_lock hold(lock);
        // The condition is tested before sleeping, so a result that arrived before the call is not
        // missed. False means 60 seconds passed with neither a final text nor an error.
        return changed.wait_for(hold, std::chrono::seconds(60), [this] { return text || error; });
    }
};

// The app reaches PocketSphinx only through this build's bexo-dictation.so,
// loaded at the first dictation: a module that is not built, or binds a
// symbol it lacks, fails here.
TEST(DictationModuleTest, TheAppsRecognizerHearsTheFixtureThroughTheBuiltModule)
{
    LoadableModule module(kDictationModuleFile, kDictationModuleEntry);
    auto* entry = module.entryAs<DictationModuleEntry>();
    ASSERT_TRUE(entry) << module.failure();
    DictationEngines* engines = entry();
    ASSERT_TRUE(engines);

    // The skips stand after the module checks: a machine without the fixture or the model still
    // fails when the module cannot be loaded.
    auto samples = dictationFixture();
    if (samples.empty()) GTEST_SKIP() << "no " << kDictationFixture << " (package pocketsphinx-testdata)";
    const auto model = PocketSphinxModel::installed();
    if (!model) GTEST_SKIP() << "no en-us model under " << PocketSphinxModel::builtInModelDir();
    ModuleRecognizerFactory factory(model, [] { return true; }, [engines] { return engines; });
    auto recognizer = factory.make({ "en-US", "en", "US" });
    ASSERT_TRUE(recognizer);
    auto request = std::make_shared<RecognitionRequest>();
    Final heard;
    auto task = recognizer->startTask(request, heard.handler());
    ASSERT_TRUE(task);
    for (auto& buffer : fixtureBuffers(samples)) request->append(buffer);
    request->endAudio();
    ASSERT_TRUE(heard.wait());
    EXPECT_FALSE(heard.error);
    EXPECT_EQ(heard.text, "go forward ten meters");
}

// Before the module is there the app still offers English from the model's
// files, and the mic follows the inputs; without the module the first
// dictation fails as the recognizer's own failure, and the reason names the
// file.
TEST(DictationModuleTest, WithoutTheModuleTheFirstDictationFailsAndTheReasonNamesTheFile)
{
    LoadableModule module(kDictationModuleFile, kDictationModuleEntry, { "/nonexistent/bexo-modules" });
    bool inputs = false;
    ModuleRecognizerFactory factory(PocketSphinxModel {}, [&] { return inputs; }, [&]() -> DictationEngines* {
        auto* entry = module.entryAs<DictationModuleEntry>();
        return entry ? entry() : nullptr;
    });
    ASSERT_EQ(factory.supportedLocales().size(), 1u);
    EXPECT_EQ(factory.make({ "es-ES", "es", "ES" }), nullptr);
    auto recognizer = factory.make({ "en-US", "en", "US" });
    ASSERT_TRUE(recognizer);
    EXPECT_EQ(factory.make({ "en-US", "en", "US" }), recognizer);
    // Listing the locales and making the recognizer must not touch the module; the load waits for
    // startTask below.
    EXPECT_FALSE(module.tried());

    std::vector<bool> told;
    recognizer->setAvailabilityHandler([&](bool available) { told.push_back(available); });
    EXPECT_FALSE(recognizer->available());
    inputs = true;
    factory.made()->inputsChanged();
    // A single entry shows that registering the handler reported nothing by itself and that the
    // change of inputs was told once.
    EXPECT_EQ(told, std::vector<bool>({ true }));

    Final heard;
    EXPECT_EQ(recognizer->startTask(std::make_shared<RecognitionRequest>(), heard.handler()), nullptr);
    // Read with neither wait nor lock, so the failure has to be reported before startTask returns.
    ASSERT_TRUE(heard.error);
    EXPECT_EQ(heard.error->domain, FieldDictationSession::kAssistantErrorDomain);
    EXPECT_EQ(heard.error->code, FieldDictationSession::kAssistantServiceFailure);
    EXPECT_NE(module.failure().find("/nonexistent/bexo-modules/bexo-dictation.so"), std::string::npos)
        << module.failure();

    // Without a model no language is offered, even with inputs present.
    ModuleRecognizerFactory none(std::nullopt, [] { return true; }, [] { return nullptr; });
    EXPECT_TRUE(none.supportedLocales().empty());
    EXPECT_EQ(none.make({ "en-US", "en", "US" }), nullptr);
}

} // namespace
} // namespace bexo
