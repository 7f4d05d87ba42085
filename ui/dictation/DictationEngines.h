#pragma once
// What the dictation module (bexo-dictation.so, see LoadableModule) gives
// the app: PocketSphinx's recognizer, Qt Multimedia's capture and the
// desktop's list of inputs. The app loads it once the tray icon shows, to
// follow the inputs, and a recognizer is made at the first dictation.
// Called on the main thread.

#include <functional>
#include <memory>

#include "app/dictation/CaptureServices.h"
#include "app/dictation/SpeechServices.h"
#include "ui/dictation/PocketSphinxModel.h"

namespace bexo {

class DictationEngines {
public:
    virtual ~DictationEngines() = default;
    // The recognizer of `model`; its availability is the caller's to tell.
    virtual std::shared_ptr<Recognizer> makeRecognizer(const PocketSphinxModel& model) = 0;
    // The capture of one dictation, on the desktop's default input.
    virtual std::shared_ptr<AudioEngine> makeAudioEngine() = 0;
    // Whether the desktop lists an input now.
    virtual bool hasInput() = 0;
    // From now on `changed` runs whenever the list of inputs changes.
    virtual void followInputs(std::function<void()> changed) = 0;
};

} // namespace bexo

// The module's one entry: its engines, which live as long as the process.
extern "C" bexo::DictationEngines* bexo_dictation_engines();

namespace bexo {
using DictationModuleEntry = decltype(bexo_dictation_engines);
inline constexpr const char* kDictationModuleFile = "bexo-dictation.so";
inline constexpr const char* kDictationModuleEntry = "bexo_dictation_engines";
} // namespace bexo
