/*
 * Resolves one sound in prepare() and replays it from playTick(), which stays silent until then.
 */
#include "app/rope/PullFeedback.h"

namespace bexo {

PullFeedback::PullFeedback(std::shared_ptr<SoundLibrary> library)
    : library_(std::move(library))
{
}

void PullFeedback::prepare()
{
    if (loaded_) return;
    // Set before the lookups, so loaded() is true even when no tick was found.
    loaded_ = true;
    if (!library_) return;
    tick_ = library_->bundled(soundName);
    if (!tick_) tick_ = library_->system(soundName);
    if (!tick_) return;
    tick_->setLoops(false);
    tick_->setVolume(volume);
}

void PullFeedback::playTick()
{
    if (!tick_) return;
    tick_->stop();
    tick_->play();
}

} // namespace bexo
