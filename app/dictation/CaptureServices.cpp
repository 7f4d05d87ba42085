/*
 * Builds immutable audio buffers and carries them from the capture thread to the decoder through a
 * queue guarded by one mutex. append and take are the two ends; endAudio lets the decoder drain
 * what is left, while wake makes it stop at once.
 */
#include "app/dictation/CaptureServices.h"

#include <cstdio>
#include <utility>

namespace bexo {

std::string formatText(const AudioFormat& format)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.0f Hz %d ch", format.sampleRate, format.channels);
    return text;
}

std::shared_ptr<const AudioBuffer> AudioBuffer::ofInts(AudioFormat format, std::vector<std::int16_t> samples)
{
    auto buffer = std::make_shared<AudioBuffer>();
    buffer->format = format;
    buffer->type = SampleType::int16;
    // Counted before the samples are moved away below. 960 samples in 2 channels make 480 frames,
    // and zero channels give 0 instead of a division by zero.
    buffer->frames = format.channels > 0 ? samples.size() / static_cast<std::size_t>(format.channels) : 0;
    buffer->ints = std::move(samples);
    return buffer;
}

std::shared_ptr<const AudioBuffer> AudioBuffer::ofFloats(AudioFormat format, std::vector<float> samples)
{
    auto buffer = std::make_shared<AudioBuffer>();
    buffer->format = format;
    buffer->type = SampleType::float32;
    buffer->frames = format.channels > 0 ? samples.size() / static_cast<std::size_t>(format.channels) : 0;
    buffer->floats = std::move(samples);
    return buffer;
}

void RecognitionRequest::append(std::shared_ptr<const AudioBuffer> buffer)
{
    if (!buffer) return;
    {
        std::lock_guard lock(mutex_);
        if (ended_) return;
        queue_.push_back(std::move(buffer));
        ++appended_;
    }
    // Signalled after the lock is released, so the woken thread does not run straight into a held
    // mutex.
    ready_.notify_one();
}

void RecognitionRequest::endAudio()
{
    {
        std::lock_guard lock(mutex_);
        ended_ = true;
    }
    ready_.notify_all();
}

bool RecognitionRequest::audioEnded() const
{
    std::lock_guard lock(mutex_);
    return ended_;
}

std::size_t RecognitionRequest::appended() const
{
    std::lock_guard lock(mutex_);
    return appended_;
}

std::size_t RecognitionRequest::pending() const
{
    std::lock_guard lock(mutex_);
    return queue_.size();
}

std::deque<std::shared_ptr<const AudioBuffer>> RecognitionRequest::takeUnheard()
{
    std::lock_guard lock(mutex_);
    return std::exchange(queue_, {});
}

std::shared_ptr<const AudioBuffer> RecognitionRequest::take()
{
    std::unique_lock lock(mutex_);
    // The condition is checked before sleeping and after each wake-up, so an earlier signal is not
    // lost and a spurious one does no harm.
    ready_.wait(lock, [this] { return woken_ || ended_ || !queue_.empty(); });
    // The end of audio is not tested here: with two buffers queued, both are still handed out
    // before null. A wake returns null even then, leaving them for takeUnheard.
    if (woken_ || queue_.empty()) return nullptr;
    auto next = std::move(queue_.front());
    queue_.pop_front();
    return next;
}

void RecognitionRequest::wake()
{
    {
        std::lock_guard lock(mutex_);
        woken_ = true;
    }
    ready_.notify_all();
}

} // namespace bexo
