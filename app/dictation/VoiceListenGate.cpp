/*
 * Turns the two access states into one next step, words the notice for a block, and searches a
 * recognizer error and the errors it wraps for the one that means dictation is off.
 */
#include "app/dictation/VoiceListenGate.h"

#include <deque>

#include "core/text/TextLookup.h"

namespace bexo {

VoiceAsk VoiceListenGate::plan(VoiceAuthPair access)
{
    auto is = [&](VoiceAuth state) { return std::pair { access.microphone == state, access.speech == state }; };
    // The order of the tests is the priority: restricted, denied, then undecided. A denied
    // microphone with undecided speech gives a denied block flagged for the microphone alone, and
    // nothing is asked.
    if (auto [mic, speech] = is(VoiceAuth::restricted); mic || speech)
        return VoiceAsk::blocked({ VoiceBlock::Kind::restricted, mic, speech });
    if (auto [mic, speech] = is(VoiceAuth::denied); mic || speech)
        return VoiceAsk::blocked({ VoiceBlock::Kind::denied, mic, speech });
    if (auto [mic, speech] = is(VoiceAuth::notDetermined); mic || speech) return VoiceAsk::ask(mic, speech);
    return VoiceAsk::ready();
}

std::string VoiceListenGate::message(const VoiceBlock& block)
{
    // Both flags set, or neither, falls through to the text that names both permissions.
    const bool onlyMic = block.microphone && !block.speech;
    const bool onlySpeech = block.speech && !block.microphone;
    if (block.kind == VoiceBlock::Kind::restricted) {
        if (onlyMic) return localized("The sound server gives Bexo no microphone.");
        if (onlySpeech) return localized("Speech recognition needs the US English speech model: install pocketsphinx-en-us.");
        return localized("No microphone from the sound server and no US English speech model: install pocketsphinx-en-us.");
    }
    if (onlyMic) return localized("Bexo needs microphone access.");
    if (onlySpeech) return localized("Bexo needs speech recognition access.");
    return localized("Bexo needs microphone and speech recognition access.");
}

bool VoiceListenGate::isDictationDisabled(const SpeechError& error)
{
    // Breadth first: the error, then what it wraps, then what those wrap.
    std::deque<const SpeechError*> queue { &error };
    // The cap bounds the search: once eight errors have been examined the answer is false, even if
    // more are queued.
    for (int examined = 0; !queue.empty() && examined < kErrorsExamined; ++examined) {
        const SpeechError* next = queue.front();
        queue.pop_front();
        if (next->domain == kDictationOffDomain && next->code == kDictationOffCode) return true;
        // Null links are not queued, so each entry can be dereferenced. The raw pointers stay
        // valid because `error` keeps the whole tree alive during the call.
        if (next->underlying) queue.push_back(next->underlying.get());
        for (const auto& wrapped : next->multipleUnderlying)
            if (wrapped) queue.push_back(wrapped.get());
    }
    return false;
}

const std::string& VoiceListenGate::dictationOffMessage()
{
    static const std::string text
        = localized("Dictation needs the US English speech model. Install pocketsphinx-en-us, then try the mic again.");
    return text;
}

} // namespace bexo
