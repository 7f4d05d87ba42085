/*
 * Tests three decisions about voice listening: what to do with a pair of access states, which
 * sentence explains a block, and whether an error or one nested in it means dictation is switched
 * off. Inputs go straight into static calls and results are compared as values; the current text
 * language is the one piece of state that outlives a test.
 */
#include "app/dictation/VoiceListenGate.h"

#include <gtest/gtest.h>

#include "core/text/TextLookup.h"

namespace bexo {
namespace {

using A = VoiceAuth;
using K = VoiceBlock::Kind;

TEST(VoiceListenGateTest, PlansRestrictionBeforeRefusalBeforeAsking)
{
    // The flags mark only the sides that have the winning kind: restricted with denied reports the
    // microphone alone. One denied side blocks even when the other is still undetermined, and ask
    // leaves out a side already authorized.
    struct Case {
        VoiceAuthPair access;
        VoiceAsk plan;
    } cases[] = {
        { { A::restricted, A::denied }, VoiceAsk::blocked({ K::restricted, true, false }) },
        { { A::denied, A::restricted }, VoiceAsk::blocked({ K::restricted, false, true }) },
        { { A::denied, A::notDetermined }, VoiceAsk::blocked({ K::denied, true, false }) },
        { { A::denied, A::denied }, VoiceAsk::blocked({ K::denied, true, true }) },
        { { A::authorized, A::notDetermined }, VoiceAsk::ask(false, true) },
        { { A::notDetermined, A::notDetermined }, VoiceAsk::ask(true, true) },
        { { A::authorized, A::authorized }, VoiceAsk::ready() },
    };
    for (const auto& c : cases)
        EXPECT_EQ(VoiceListenGate::plan(c.access), c.plan)
            << static_cast<int>(c.access.microphone) << "/" << static_cast<int>(c.access.speech);
}

TEST(VoiceListenGateTest, WordsEachBlockAndTheImpossiblePairLikeBoth)
{
    // Messages are looked up in the current language, so it is set before any text is compared.
    TextTables::setCurrentLanguage(TextLanguage::english);
    struct Case {
        VoiceBlock block;
        const char* text;
    } cases[] = {
        { { K::restricted, true, false }, "The sound server gives Bexo no microphone." },
        { { K::restricted, false, true }, "Speech recognition needs the US English speech model: install pocketsphinx-en-us." },
        { { K::restricted, true, true }, "No microphone from the sound server and no US English speech model: install pocketsphinx-en-us." },
        { { K::restricted, false, false }, "No microphone from the sound server and no US English speech model: install pocketsphinx-en-us." },
        { { K::denied, true, false }, "Bexo needs microphone access." },
        { { K::denied, false, true }, "Bexo needs speech recognition access." },
        { { K::denied, true, true }, "Bexo needs microphone and speech recognition access." },
        { { K::denied, false, false }, "Bexo needs microphone and speech recognition access." },
    };
    for (const auto& c : cases) EXPECT_EQ(VoiceListenGate::message(c.block), c.text);

    TextTables::setCurrentLanguage(TextLanguage::spanish);
    EXPECT_EQ(VoiceListenGate::message({ K::denied, true, false }), "Bexo necesita acceso al micrófono.");
    // The language is process-wide, so it is put back for tests that run later.
    TextTables::setCurrentLanguage(TextLanguage::english);
}

// Puts depth wrappers around inner and returns the outermost, so the wrapped error is number depth
// + 1 in the chain; with depth 0 inner itself comes back.
std::shared_ptr<const SpeechError> wrap(std::shared_ptr<const SpeechError> inner, int depth)
{
    for (int i = 0; i < depth; ++i) {
        auto outer = std::make_shared<SpeechError>();
        outer->domain = "wrapper";
        outer->code = i;
        outer->underlying = inner;
        inner = outer;
    }
    return inner;
}

TEST(VoiceListenGateTest, FindsDictationOffBreadthFirstWithinEightErrors)
{
    auto off = std::make_shared<SpeechError>(SpeechError { "kLSRErrorDomain", 201, {}, {} });
    // Third level: the error, its underlying one, then that one's.
    EXPECT_TRUE(VoiceListenGate::isDictationDisabled(*wrap(off, 2)));
    EXPECT_TRUE(VoiceListenGate::isDictationDisabled(*wrap(off, 7))); // eighth examined
    EXPECT_FALSE(VoiceListenGate::isDictationDisabled(*wrap(off, 8))); // ninth: not reached

    // The match is the second of two siblings, so a search that followed only the first underlying
    // error would miss it.
    SpeechError several { "outer", 1, {}, { std::make_shared<SpeechError>(SpeechError { "other", 3, {}, {} }), off } };
    EXPECT_TRUE(VoiceListenGate::isDictationDisabled(several));
    // Domain and code must both match, and the domain in full: a matching prefix is not enough.
    EXPECT_FALSE(VoiceListenGate::isDictationDisabled(SpeechError { "kLSRErrorDomain", 301, {}, {} }));
    EXPECT_FALSE(VoiceListenGate::isDictationDisabled(SpeechError { "kLSRErrorDomainX", 201, {}, {} }));
}

} // namespace
} // namespace bexo
