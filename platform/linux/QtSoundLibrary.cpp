#include "platform/linux/QtSoundLibrary.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

#include "platform/WaveFile.h"

namespace bexo {

namespace {

// A sound effect of one file. Whether it plays is kept here: a one-shot
// sound counts as playing for its file's length, whether or not the audio
// device has started yet, so the players above see the same states on every
// machine.
class QtSound final : public Sound {
public:
    QtSound(const std::filesystem::path& file, double duration)
        : duration_(duration)
    {
        effect_.setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    }
    ~QtSound() override
    {
        effect_.stop();
        finishLoading();
    }

    void setLoops(bool loops) override
    {
        loops_ = loops;
        effect_.setLoopCount(loops ? int(QSoundEffect::Infinite) : 1);
    }
    void setVolume(double volume) override { effect_.setVolume(float(volume)); }
    double volume() const override { return effect_.volume(); }
    void play() override
    {
        requested_ = true;
        since_.start();
        effect_.play();
    }
    void stop() override
    {
        requested_ = false;
        effect_.stop();
    }
    bool isPlaying() const override
    {
        if (!requested_) return false;
        return loops_ || double(since_.elapsed()) / 1000.0 < duration_;
    }
    double duration() const override { return duration_; }

private:
    // Qt's sample cache reads a sound's file on a loader thread of its own.
    // An effect destroyed while its file is loading never hands its sample
    // back, and the load goes on; a process that then ends with the load
    // under way has the cache's teardown stop the loader mid-request (its
    // network manager and request leak), wait on a lock the teardown holds
    // (the exit hangs), or the loader builds its network manager once the
    // application is gone (a crash). So a sound is let go only once its
    // load is over. The load's end reaches the effect as a call queued to
    // the effect's own objects: only those are delivered here, nothing else
    // of the app runs. A local file loads in a few milliseconds; the wait is
    // bounded for a loader that never answers.
    void finishLoading()
    {
        if (!QCoreApplication::instance() || effect_.thread() != QThread::currentThread()) return;
        const QDeadlineTimer deadline(2000);
        while (effect_.status() == QSoundEffect::Loading) {
            QCoreApplication::sendPostedEvents(&effect_, QEvent::MetaCall);
            for (QObject* part : effect_.children()) QCoreApplication::sendPostedEvents(part, QEvent::MetaCall);
            if (effect_.status() != QSoundEffect::Loading || deadline.hasExpired()) break;
            QThread::msleep(1);
        }
    }

    QSoundEffect effect_;
    double duration_ = 0;
    bool loops_ = false;
    bool requested_ = false;
    QElapsedTimer since_;
};

} // namespace

QtSoundLibrary::QtSoundLibrary(std::filesystem::path resourceDir)
    : resourceDir_(std::move(resourceDir))
{
}

std::optional<std::string> QtSoundLibrary::bundledPath(std::string_view baseName) const
{
    // Names come from the app's own table; anything path-like is refused.
    if (baseName.empty() || baseName.find('/') != std::string_view::npos || baseName.front() == '.')
        return std::nullopt;
    const std::string file = std::string(baseName) + ".wav";
    for (const auto& folder : { resourceDir_, resourceDir_ / "Sounds" }) {
        std::error_code error;
        const auto path = folder / file;
        if (std::filesystem::is_regular_file(path, error)) return path.string();
    }
    return std::nullopt;
}

std::unique_ptr<Sound> QtSoundLibrary::bundled(std::string_view baseName)
{
    const auto path = bundledPath(baseName);
    if (!path) return nullptr;
    const auto format = readWaveFile(*path);
    if (!format) return nullptr;
    return std::make_unique<QtSound>(*path, format->duration());
}

bool QtSoundLibrary::canPlay() const
{
    // Without a sound server the audio backend lists no output at all.
    return !QMediaDevices::audioOutputs().isEmpty();
}

std::unique_ptr<Sound> QtSoundLibrary::system(std::string_view)
{
    return nullptr;
}

} // namespace bexo
