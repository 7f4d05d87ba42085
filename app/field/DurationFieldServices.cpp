/*
 * Passes each call of the field on to the wrapped SentenceHost, moving the callbacks through, but
 * puts the model question to the static SentenceGate; the host is held by reference and must
 * outlive this object.
 */
#include "app/field/DurationFieldServices.h"

#include "core/sentence/SentenceGate.h"
#include "core/sentence/SentenceHost.h"

namespace bexo {

void AppFieldSentenceHost::prepare()
{
    host_.prepare();
}

void AppFieldSentenceHost::note(const std::string& text, Preview publish)
{
    host_.note(text, std::move(publish));
}

void AppFieldSentenceHost::resolve(const std::string& text, Resolved done)
{
    host_.resolve(text, std::move(done));
}

void AppFieldSentenceHost::cancel()
{
    host_.cancel();
}

bool AppFieldSentenceHost::wantsModel(const std::string& text) const
{
    return SentenceGate::wantsModel(text);
}

} // namespace bexo
