/*
 * Turns queued audio buffers into text, one utterance per task. A task's thread first takes the
 * shared decoder's mutex, then loops: take a buffer from the request, convert it, feed it to
 * PocketSphinx and report through the handler. The model is loaded under that same mutex, by
 * preload or by the first task to get there. Handlers given to startTask run on the task's thread
 * while the mutex is held, so they must not call preload.
 */
#include "ui/dictation/PocketSphinxRecognizer.h"

#include <pocketsphinx.h>
#include <sphinxbase/err.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <thread>

#include "app/dictation/FieldDictationSession.h"
#include "core/foundation/Log.h"

namespace bexo {

namespace {

constexpr Log dictationLog("dictation");

SpeechError serviceFailure()
{
    return { FieldDictationSession::kAssistantErrorDomain, FieldDictationSession::kAssistantServiceFailure, nullptr, {} };
}

} // namespace


// ---- Conversion -----------------------------------------------------------------

void DecoderSamples::convert(const AudioBuffer& buffer, std::vector<std::int16_t>& out)
{
    // At least one channel, so the mean below never divides by zero.
    const int channels = std::max(buffer.format.channels, 1);
    const std::size_t frames = buffer.frames;
    const bool floats = buffer.type == SampleType::float32;
    // A buffer holding fewer samples than its format promises is dropped whole, which keeps every
    // index below in range.
    if ((floats ? buffer.floats.size() : buffer.ints.size()) < frames * static_cast<std::size_t>(channels)) return;
    // One channel block after another: the mean of the channels, at full scale 1.
    auto mono = [&](std::size_t frame) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) {
            const std::size_t at = static_cast<std::size_t>(c) * frames + frame;
            sum += floats ? buffer.floats[at] : static_cast<float>(buffer.ints[at]) / 32768.0f;
        }
        return sum / static_cast<float>(channels);
    };
    // Clamped first, since a sample beyond full scale would not fit 16 bits: 1.5 becomes 32767 and
    // -1.5 becomes -32767.
    auto toInt = [](float sample) {
        return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
    };
    const double rate = buffer.format.sampleRate;
    // Audio already at the decoder's rate skips interpolation and leaves the carried position
    // alone.
    if (std::abs(rate - kRate) < 0.5) {
        out.reserve(out.size() + frames);
        for (std::size_t i = 0; i < frames; ++i) out.push_back(toInt(mono(i)));
        return;
    }
    if (rate <= 0 || frames == 0) return;
    // Linear interpolation; the position carries over to the next buffer,
    // index -1 being the previous buffer's last sample.
    const double step = rate / kRate;
    // Stops before the last sample because each output also needs the sample after it. At 48000 Hz
    // the step is 3: a buffer of 4 frames yields one output at 0, and position 3 has to wait for
    // the next buffer.
    while (position_ < static_cast<double>(frames) - 1) {
        const double whole = std::floor(position_);
        const double part = position_ - whole;
        const auto index = static_cast<std::ptrdiff_t>(whole);
        const float a = index < 0 ? previous_.value_or(mono(0)) : mono(static_cast<std::size_t>(index));
        const float b = mono(static_cast<std::size_t>(index + 1));
        out.push_back(toInt(static_cast<float>(a + (b - a) * part)));
        position_ += step;
    }
    // Re-bases the position on the next buffer. In the example above 3 - 4 gives -1, so the next
    // output starts from previous_. The loop ends at frames - 1 or later, so the position never
    // falls below -1.
    position_ -= static_cast<double>(frames);
    previous_ = mono(frames - 1);
}

// ---- Decoder ----------------------------------------------------------------------

// The one decoder, loaded on first use. `use` holds it for one utterance.
class PocketSphinxDecoder {
public:
    explicit PocketSphinxDecoder(PocketSphinxModel model)
        : model_(std::move(model))
    {
    }
    ~PocketSphinxDecoder()
    {
        if (decoder_) ps_free(decoder_);
        if (config_) cmd_ln_free_r(config_);
    }

    std::mutex use;

    // Call with `use` held. None when the model cannot be loaded.
    ps_decoder_t* loaded()
    {
        // A failure is remembered, so later tasks fail at once instead of reading the model files
        // again.
        if (decoder_ || failed_) return decoder_;
        // The engine's own chatter goes nowhere.
        err_set_logfp(nullptr);
        // The sample rate given here must match DecoderSamples::kRate, as the engine takes the
        // samples as they come.
        config_ = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", model_.acousticModel.c_str(), "-lm",
            model_.languageModel.c_str(), "-dict", model_.dictionary.c_str(), "-samprate", "16000", "-logfn",
            "/dev/null", nullptr);
        if (config_) decoder_ = ps_init(config_);
        if (!decoder_) {
            failed_ = true;
            dictationLog.info("recognizer model failed to load");
        }
        return decoder_;
    }

private:
    PocketSphinxModel model_;
    cmd_ln_t* config_ = nullptr;
    ps_decoder_t* decoder_ = nullptr;
    bool failed_ = false;
};

namespace {

// One utterance on its own thread: takes the request's audio until the
// utterance ends (speech, then a pause), the audio ends, or it is cancelled.
class PocketSphinxTask final : public RecognitionTask {
public:
    PocketSphinxTask(std::shared_ptr<PocketSphinxDecoder> decoder, std::shared_ptr<RecognitionRequest> request,
        RecognitionHandler handler)
        : decoder_(std::move(decoder))
        , request_(std::move(request))
        , handler_(std::move(handler))
    {
        // Started in the body, once every member is initialised, because decode() uses them
        // straight away.
        thread_ = std::thread([this] { decode(); });
    }
    ~PocketSphinxTask() override { cancel(); }

    void cancel() override
    {
        // The flag is set before the wake, so a thread returning from take() sees it and leaves.
        // After the join no further handler call can come. A cancel made from inside the handler
        // runs on the task's own thread, which cannot join itself, so the join is skipped there.
        cancelled_ = true;
        request_->wake();
        if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
    }

private:
    void decode()
    {
        // Held until decode() returns, so a second task waits here for the first one's utterance
        // to end. It may be cancelled while waiting, hence the check that follows, before any
        // model is loaded.
        std::lock_guard hold(decoder_->use);
        if (cancelled_) return;
        ps_decoder_t* ps = decoder_->loaded();
        if (!ps) {
            handler_(std::nullopt, false, serviceFailure());
            return;
        }
        if (ps_start_utt(ps) < 0) {
            handler_(std::nullopt, false, serviceFailure());
            return;
        }
        // Local to the utterance, so no resampling position or last sample leaks in from an
        // earlier one.
        DecoderSamples converter;
        std::vector<std::int16_t> samples;
        std::string partial;
        // Stays true once speech is heard, so silence at the start does not end the utterance:
        // in-speech readings of no, no, yes, yes, no end it at the fifth.
        bool heardSpeech = false;
        for (;;) {
            auto buffer = request_->take();
            if (cancelled_) break;
            if (!buffer) {
                // The audio ended: what was heard is final.
                finish(ps);
                return;
            }
            samples.clear();
            converter.convert(*buffer, samples);
            // A short or rejected buffer may convert to nothing; there is nothing to feed, so wait
            // for the next.
            if (samples.empty()) continue;
            // The last FALSE says that this is not the whole utterance and more audio may follow.
            ps_process_raw(ps, samples.data(), samples.size(), FALSE, FALSE);
            const bool inSpeech = ps_get_in_speech(ps) != 0;
            heardSpeech = heardSpeech || inSpeech;
            if (request_->reportsPartialResults) {
                const char* hypothesis = ps_get_hyp(ps, nullptr);
                const std::string text = hypothesis ? hypothesis : "";
                // Reports only a changed, non-empty hypothesis: "tea", "tea", "tea three" makes
                // two calls.
                if (text != partial && !text.empty()) {
                    partial = text;
                    handler_(text, false, std::nullopt);
                }
            }
            if (heardSpeech && !inSpeech) {
                // The utterance ended; nothing more is fed to this task.
                finish(ps);
                return;
            }
        }
        // Reached on cancellation only. The utterance is closed without a result, so the next task
        // can start its own on the same decoder.
        ps_end_utt(ps);
    }

    void finish(ps_decoder_t* ps)
    {
        // Ending the utterance comes first, as it completes the search and the hypothesis read
        // afterwards is the final one. If nothing was recognized, the handler still gets an empty
        // final text.
        ps_end_utt(ps);
        if (cancelled_) return;
        const char* hypothesis = ps_get_hyp(ps, nullptr);
        handler_(std::string(hypothesis ? hypothesis : ""), true, std::nullopt);
    }

    std::shared_ptr<PocketSphinxDecoder> decoder_;
    std::shared_ptr<RecognitionRequest> request_;
    RecognitionHandler handler_;
    std::atomic<bool> cancelled_ { false };
    std::thread thread_;
};

} // namespace

PocketSphinxRecognizer::PocketSphinxRecognizer(PocketSphinxModel model, InputPresence inputPresent)
    : decoder_(std::make_shared<PocketSphinxDecoder>(std::move(model)))
    , inputPresent_(std::move(inputPresent))
{
}

void PocketSphinxRecognizer::inputsChanged()
{
    // Reads availability afresh, so the handler gets the state of the inputs at this moment.
    if (availability_) availability_(available());
}

PocketSphinxRecognizer::~PocketSphinxRecognizer() = default;

std::shared_ptr<RecognitionTask> PocketSphinxRecognizer::startTask(
    std::shared_ptr<RecognitionRequest> request, RecognitionHandler handler)
{
    // The task uses both without checking them, so neither may be empty. It also shares ownership
    // of the decoder, which therefore outlives this recognizer while a task still runs.
    if (!request || !handler) return nullptr;
    return std::make_shared<PocketSphinxTask>(decoder_, std::move(request), std::move(handler));
}

bool PocketSphinxRecognizer::preload()
{
    // Waits for a running utterance to finish, since loading needs the decoder to itself.
    std::lock_guard hold(decoder_->use);
    return decoder_->loaded() != nullptr;
}

// ---- Factory ------------------------------------------------------------------------

PocketSphinxRecognizerFactory::PocketSphinxRecognizerFactory(
    std::optional<PocketSphinxModel> model, InputPresence inputPresent)
    : model_(std::move(model))
    , inputPresent_(std::move(inputPresent))
{
}

std::vector<SpeechLocale> PocketSphinxRecognizerFactory::supportedLocales() const
{
    if (!model_) return {};
    return { { "en-US", "en", "US" } };
}

std::shared_ptr<Recognizer> PocketSphinxRecognizerFactory::make(const SpeechLocale& locale)
{
    if (!model_ || locale.identifier != "en-US") return nullptr;
    // Made once and shared, so every caller uses the same decoder and the model is loaded at most
    // once.
    if (!recognizer_) recognizer_ = std::make_shared<PocketSphinxRecognizer>(*model_, inputPresent_);
    return recognizer_;
}

} // namespace bexo
