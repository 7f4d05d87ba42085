#pragma once
// What the speech capture needs of the system below the session: an audio
// engine whose input can be tapped, the buffers it delivers, and the
// recognition request and task those buffers go to. The app hands in its
// Linux ones (Qt Multimedia capture, the PocketSphinx recognizer); tests
// drive fakes.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/dictation/VoiceListenGate.h"

namespace bexo {

struct AudioFormat {
    double sampleRate = 0;
    int channels = 0;

    // A rate above 0 and at least one channel.
    bool usable() const { return sampleRate > 0 && channels != 0; }
    bool operator==(const AudioFormat&) const = default;
};

// "16000 Hz 1 ch".
std::string formatText(const AudioFormat& format);

enum class SampleType { float32, int16 };

// One buffer from the input, one block of `frames` samples per channel
// (channel 0 first). Float samples are at full scale 1.0.
struct AudioBuffer {
    AudioFormat format;
    SampleType type = SampleType::int16;
    std::size_t frames = 0;
    std::vector<float> floats;
    std::vector<std::int16_t> ints;

    static std::shared_ptr<const AudioBuffer> ofInts(AudioFormat format, std::vector<std::int16_t> samples);
    static std::shared_ptr<const AudioBuffer> ofFloats(AudioFormat format, std::vector<float> samples);
};

using AudioTap = std::function<void(const std::shared_ptr<const AudioBuffer>& buffer)>;

// The capture device behind one input. All calls come from the main thread;
// the tap runs on the capture thread and the configuration-change handler
// may run on any thread.
class AudioEngine {
public:
    virtual ~AudioEngine() = default;
    // What the input offers before the tap (rate 0 when there is none).
    virtual AudioFormat inputFormat() = 0;
    // What the input delivers now (rate 0 when it cannot say).
    virtual AudioFormat outputFormat() = 0;
    virtual void installTap(std::size_t bufferFrames, AudioFormat format, AudioTap tap) = 0;
    virtual void removeTap() = 0;
    // None on success.
    virtual std::optional<SpeechError> start() = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
    // The route or the device changed; empty stops observing.
    virtual void setConfigurationHandler(std::function<void()> handler) = 0;
};

// The audio of one utterance on its way to the recognizer: the capture
// thread appends, the decoder takes. Both hold the request, so it outlives
// every append; after `endAudio` nothing more is taken in.
class RecognitionRequest {
public:
    bool reportsPartialResults = false;
    bool requiresOnDeviceRecognition = false;
    bool addsPunctuation = false;

    void append(std::shared_ptr<const AudioBuffer> buffer);
    void endAudio();
    bool audioEnded() const;
    std::size_t appended() const;
    // Buffers appended and not taken yet: the decoder is behind by as many.
    std::size_t pending() const;
    // Empties the queue, answering what the decoder had not taken, oldest
    // first (for the request that carries on after this one).
    std::deque<std::shared_ptr<const AudioBuffer>> takeUnheard();

    // Decoder side: the next buffer, waiting for one; none once the audio
    // ended and everything was taken, or once `wake` was called.
    std::shared_ptr<const AudioBuffer> take();
    // Lets a waiting `take` return (the task was cancelled).
    void wake();

private:
    mutable std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::shared_ptr<const AudioBuffer>> queue_;
    std::size_t appended_ = 0;
    bool ended_ = false;
    bool woken_ = false;
};

// One recognition callback: a text (the best transcription so far), whether
// it is final, or an error. Called on any thread.
using RecognitionHandler
    = std::function<void(std::optional<std::string> text, bool final, std::optional<SpeechError> error)>;

class RecognitionTask {
public:
    virtual ~RecognitionTask() = default;
    // No callback comes after it returns.
    virtual void cancel() = 0;
};

} // namespace bexo
