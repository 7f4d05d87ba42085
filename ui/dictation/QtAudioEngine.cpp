/*
 * Records from the default audio input on a thread of its own and hands the sound to a tap in
 * buffers of a fixed length. The engine posts each opening and closing of the source to the worker
 * and waits for it, so the worker's device and format stand still while the main thread reads
 * them. Arriving bytes collect until a full buffer is there, are split by channel and go to the
 * tap under the lock that guards its replacement. A new default input moves a running capture over
 * before the configuration handler fires.
 */
#include "ui/dictation/QtAudioEngine.h"

#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstring>

namespace bexo {

namespace {

AudioFormat toAudioFormat(const QAudioFormat& format)
{
    if (!format.isValid()) return {};
    return { static_cast<double>(format.sampleRate()), format.channelCount() };
}

// Interleaved bytes of `format` to one buffer, channel blocks one after another.
std::shared_ptr<const AudioBuffer> toBuffer(const QAudioFormat& format, const char* bytes, std::size_t frames)
{
    auto buffer = std::make_shared<AudioBuffer>();
    buffer->format = toAudioFormat(format);
    buffer->frames = frames;
    const int channels = format.channelCount();
    const std::size_t count = frames * static_cast<std::size_t>(channels);
    // Maps an interleaved index to its planar place. With 2 channels and 3 frames, sample 3 is
    // channel 1 of frame 1 and lands at 1 * 3 + 1 = 4.
    auto planar = [&](std::size_t i) { return (i % channels) * frames + i / channels; };
    switch (format.sampleFormat()) {
    case QAudioFormat::Int16: {
        buffer->type = SampleType::int16;
        buffer->ints.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            std::int16_t sample;
            // Copied rather than read through a cast pointer, since the bytes carry no promise of
            // 16-bit alignment.
            std::memcpy(&sample, bytes + i * 2, 2);
            buffer->ints[planar(i)] = sample;
        }
        break;
    }
    // Sample formats other than Int16 become floats, scaled by Qt from the width of one sample.
    default: {
        buffer->type = SampleType::float32;
        buffer->floats.resize(count);
        const int size = format.bytesPerSample();
        for (std::size_t i = 0; i < count; ++i)
            buffer->floats[planar(i)] = format.normalizedSampleValue(bytes + i * static_cast<std::size_t>(size));
        break;
    }
    }
    return buffer;
}

} // namespace

// Lives on the capture thread: owns the source and cuts its audio into buffers.
class QtAudioCaptureWorker final : public QObject {
public:
    std::mutex tapLock;
    AudioTap tap;
    std::size_t frames = 1024;
    std::atomic<bool> running { false };
    // Fires (on this thread) when the source stopped with an error.
    std::function<void()> failed;

    QAudioFormat format;
    QAudioDevice device;

    std::optional<SpeechError> open(const QAudioDevice& on, const QAudioFormat& asked)
    {
        // Opening again replaces the running source, and leftover bytes in the old format must not
        // be read as the new one.
        close();
        if (on.isNull()) return SpeechError { "QAudio", QAudio::OpenError, nullptr, {} };
        device = on;
        format = asked;
        source_ = new QAudioSource(device, format, this);
        // Room for two tapped buffers: 1024 frames of 16-bit mono make 1024 * 2 * 2 = 4096 bytes.
        source_->setBufferSize(static_cast<qsizetype>(frames) * format.bytesPerFrame() * 2);
        io_ = source_->start();
        if (!io_ || source_->error() != QAudio::NoError) {
            // A source that gives no device but reports no error still has to count as failed, so
            // it gets OpenError.
            const long code = source_->error() != QAudio::NoError ? source_->error() : QAudio::OpenError;
            close();
            return SpeechError { "QAudio", code, nullptr, {} };
        }
        connect(io_, &QIODevice::readyRead, this, [this] { read(); });
        connect(source_, &QAudioSource::stateChanged, this, [this](QAudio::State state) {
            if (state == QAudio::StoppedState && source_ && source_->error() != QAudio::NoError && failed) failed();
        });
        running = true;
        return std::nullopt;
    }

    void close()
    {
        running = false;
        if (source_) {
            // Disconnected before stopping, so that stopping on purpose cannot reach `failed` or
            // start another read.
            source_->disconnect(this);
            if (io_) io_->disconnect(this);
            source_->stop();
            delete source_;
        }
        source_ = nullptr;
        io_ = nullptr;
        pending_.clear();
    }

private:
    void read()
    {
        if (!io_) return;
        pending_.append(io_->readAll());
        const qsizetype frameBytes = format.bytesPerFrame();
        if (frameBytes <= 0) return;
        // Held while the tap runs, which is why `removeTap` returns only after a running tap has.
        // The mutex is not recursive: a tap must not install or remove taps itself.
        std::lock_guard lock(tapLock);
        const qsizetype chunk = static_cast<qsizetype>(frames) * frameBytes;
        qsizetype at = 0;
        // Cuts whole buffers and keeps the rest for the next read. With chunks of 2048 bytes, 5000
        // pending bytes give two buffers and leave 904.
        while (pending_.size() - at >= chunk) {
            auto buffer = toBuffer(format, pending_.constData() + at, frames);
            at += chunk;
            if (tap) tap(buffer);
        }
        pending_.remove(0, at);
    }

    QAudioSource* source_ = nullptr;
    QIODevice* io_ = nullptr;
    QByteArray pending_;
};

QtAudioEngine::QtAudioEngine()
    : devices_(std::make_unique<QMediaDevices>())
    , thread_(std::make_unique<QThread>())
    , worker_(new QtAudioCaptureWorker)
    , configuration_(std::make_shared<Configuration>())
{
    thread_->setObjectName("bexo-capture");
    worker_->moveToThread(thread_.get());
    thread_->start();
    // The callback holds the configuration weakly, so a failure reported after the engine let go
    // of it does nothing.
    std::weak_ptr<Configuration> weak = configuration_;
    auto changed = [weak] {
        if (auto configuration = weak.lock()) configuration->fire();
    };
    // A failing source runs the handler on the capture thread. It must not call `start` or `stop`
    // from there: both wait for that same thread and would never return.
    worker_->failed = changed;
    devicesChanged_ = QObject::connect(
        devices_.get(), &QMediaDevices::audioInputsChanged, devices_.get(), [this] { inputsMayHaveChanged(); });
    poll_ = std::make_unique<QTimer>();
    poll_->setInterval(1000);
    QObject::connect(poll_.get(), &QTimer::timeout, poll_.get(), [this] {
        if (inputsSignature() != inputs_) inputsMayHaveChanged();
    });
}

QByteArray QtAudioEngine::inputsSignature()
{
    // The default's id comes first, so a switch of the default alone changes the signature even
    // when the list stays the same.
    QByteArray signature = QMediaDevices::defaultAudioInput().id();
    for (const auto& device : QMediaDevices::audioInputs()) signature += '\n' + device.id();
    return signature;
}

void QtAudioEngine::inputsMayHaveChanged()
{
    inputs_ = inputsSignature();
    // Like a system engine, the capture follows the default input.
    const QAudioDevice now = QMediaDevices::defaultAudioInput();
    // An unchanged default keeps its source open, and the recording goes on without a gap.
    if (isRunning() && now.id() != worker_->device.id()) {
        const QAudioFormat format = worker_->format;
        QMetaObject::invokeMethod(
            worker_, [this, now, format] {
                if (now.isNull())
                    worker_->close();
                else
                    worker_->open(now, format);
            },
            Qt::BlockingQueuedConnection);
    }
    // Fires after the move, so a handler that asks for the formats gets those of the new input.
    configuration_->fire();
}

QtAudioEngine::~QtAudioEngine()
{
    QObject::disconnect(devicesChanged_);
    poll_.reset();
    setConfigurationHandler({});
    // The source is closed on its own thread while that event loop still runs. After `quit` the
    // posted call would find no loop and this thread would wait forever.
    QMetaObject::invokeMethod(worker_, [this] { worker_->close(); }, Qt::BlockingQueuedConnection);
    thread_->quit();
    thread_->wait();
    // Its thread has ended, so nothing else can be touching it.
    delete worker_;
}

QAudioFormat QtAudioEngine::formatFor(const QAudioDevice& device)
{
    QAudioFormat wanted;
    wanted.setSampleRate(16000);
    wanted.setChannelCount(1);
    wanted.setSampleFormat(QAudioFormat::Int16);
    if (device.isNull()) return {};
    if (device.isFormatSupported(wanted)) return wanted;
    return device.preferredFormat();
}

AudioFormat QtAudioEngine::inputFormat() { return toAudioFormat(formatFor(QMediaDevices::defaultAudioInput())); }

AudioFormat QtAudioEngine::outputFormat()
{
    if (isRunning()) return toAudioFormat(worker_->format);
    return inputFormat();
}

void QtAudioEngine::installTap(std::size_t bufferFrames, AudioFormat format, AudioTap tap)
{
    {
        // Waits for a read in progress, so the tap and its buffer length change together between
        // two reads.
        std::lock_guard lock(worker_->tapLock);
        worker_->tap = std::move(tap);
        worker_->frames = bufferFrames;
    }
    // A running source delivers one format: a tap of another reopens it.
    if (isRunning() && toAudioFormat(worker_->format) != format) {
        // Only the rate and channel count follow the tap; the sample type stays as the source had
        // it.
        QAudioFormat asked = worker_->format;
        asked.setSampleRate(static_cast<int>(format.sampleRate));
        asked.setChannelCount(format.channels);
        const QAudioDevice device = worker_->device;
        QMetaObject::invokeMethod(worker_, [this, device, asked] { worker_->open(device, asked); }, Qt::BlockingQueuedConnection);
    }
    // Kept for `start`, so a tap installed before starting still decides the format.
    tapFormat_ = format;
}

void QtAudioEngine::removeTap()
{
    std::lock_guard lock(worker_->tapLock);
    worker_->tap = nullptr;
}

std::optional<SpeechError> QtAudioEngine::start()
{
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    QAudioFormat asked = formatFor(device);
    // The tap's format wins over the one chosen for the device.
    if (tapFormat_.usable()) {
        asked.setSampleRate(static_cast<int>(tapFormat_.sampleRate));
        asked.setChannelCount(tapFormat_.channels);
    }
    std::optional<SpeechError> error;
    // `error` can be written by reference because the call blocks until the worker has finished.
    QMetaObject::invokeMethod(
        worker_, [this, device, asked, &error] { error = worker_->open(device, asked); }, Qt::BlockingQueuedConnection);
    if (!error) {
        // Remembers the inputs as they are now, so the first tick does not compare with an
        // outdated list.
        inputs_ = inputsSignature();
        poll_->start();
    }
    return error;
}

void QtAudioEngine::stop()
{
    poll_->stop();
    QMetaObject::invokeMethod(worker_, [this] { worker_->close(); }, Qt::BlockingQueuedConnection);
}

bool QtAudioEngine::isRunning() const { return worker_->running.load(); }

void QtAudioEngine::setConfigurationHandler(std::function<void()> handler)
{
    std::lock_guard hold(configuration_->lock);
    configuration_->handler = std::move(handler);
}

} // namespace bexo
