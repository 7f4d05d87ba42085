#pragma once
// The audio engine of one capture on Qt Multimedia: a `QAudioSource` on the
// desktop's default input, asking for 16 kHz mono 16-bit. The source lives
// on a capture thread of its own, which cuts what it reads into buffers of
// the tapped length and hands them to the tap there. A change in the list
// of inputs or the default one (`QMediaDevices`), or the source failing,
// counts as a configuration change. Qt 6.4 on PulseAudio updates its list
// without telling, so while the source runs the list is also compared once
// a second.
//
// Called from the main thread; the tap runs on the capture thread and is
// never called after `removeTap` returned.

#include <QAudioDevice>
#include <QAudioFormat>
#include <QObject>

#include <functional>
#include <memory>
#include <mutex>

#include "app/dictation/CaptureServices.h"

class QMediaDevices;
class QThread;
class QTimer;

namespace bexo {

class QtAudioCaptureWorker;

class QtAudioEngine final : public AudioEngine {
public:
    QtAudioEngine();
    ~QtAudioEngine() override;

    AudioFormat inputFormat() override;
    AudioFormat outputFormat() override;
    void installTap(std::size_t bufferFrames, AudioFormat format, AudioTap tap) override;
    void removeTap() override;
    std::optional<SpeechError> start() override;
    void stop() override;
    bool isRunning() const override;
    void setConfigurationHandler(std::function<void()> handler) override;

    // 16 kHz mono 16-bit when the device takes it, else what it prefers.
    static QAudioFormat formatFor(const QAudioDevice& device);

private:
    // The inputs or the default one may have changed.
    void inputsMayHaveChanged();
    static QByteArray inputsSignature();

    std::unique_ptr<QMediaDevices> devices_;
    std::unique_ptr<QTimer> poll_;
    QByteArray inputs_;
    std::unique_ptr<QThread> thread_;
    QtAudioCaptureWorker* worker_ = nullptr;
    // The capture's handler, called from the main and the capture thread.
    struct Configuration {
        std::mutex lock;
        std::function<void()> handler;
        void fire()
        {
            std::function<void()> copy;
            {
                std::lock_guard hold(lock);
                copy = handler;
            }
            if (copy) copy();
        }
    };
    std::shared_ptr<Configuration> configuration_;
    QMetaObject::Connection devicesChanged_;
    // The format of the tap, which the source is opened with.
    AudioFormat tapFormat_;
};

} // namespace bexo
