/*
 * Wraps one sound effect that prepare creates and play restarts; play does nothing until prepare
 * has found the file.
 */
#include "ui/rope/PullTickSound.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include "ui/design/SoftTypeface.h"

namespace bexo {

PullTickSound::PullTickSound() = default;
// Defined here, where QSoundEffect is complete, as unique_ptr needs to delete it.
PullTickSound::~PullTickSound() = default;

void PullTickSound::prepare()
{
    if (loaded_) return;
    // Set before the file check, so loaded() is also true when the file is missing.
    loaded_ = true;
    const QString path = QString::fromStdString((SoftTypeface::resourceDirectory() / "Sounds" / "PullTick.wav").string());
    if (!QFileInfo::exists(path)) return;
    tick_ = std::make_unique<QSoundEffect>();
    tick_->setSource(QUrl::fromLocalFile(path));
    tick_->setLoopCount(1);
    tick_->setVolume(float(volume));
}

void PullTickSound::play()
{
    if (!tick_) return;
    // A tick still sounding is cut off and starts again.
    tick_->stop();
    tick_->play();
}

} // namespace bexo
