#include "app/field/DurationFieldServices.h"

#include "core/duration/DurationFormat.h"
#include "core/sentence/SentenceGate.h"
#include "core/sentence/SentenceReader.h"
#include "platform/Scheduler.h"

namespace bexo {

SentenceResolution RuleFieldSentenceHost::read(std::string_view text)
{
    if (const auto seconds = DurationFormat::parse(text)) return SentenceResolution::plain(*seconds);
    if (auto timers = SentenceReader::localTimers(text); timers && !timers->empty())
        return SentenceResolution::codeRead(std::move(*timers));
    return SentenceResolution::failed(SentenceResolution::unreadable);
}

void RuleFieldSentenceHost::note(const std::string& text, Preview publish)
{
    SentenceResolution reading = read(text);
    if (reading.kind == SentenceResolution::Kind::codeRead)
        publish(SentencePreview { false, std::move(reading.timers) });
    else
        publish(std::nullopt);
}

void RuleFieldSentenceHost::resolve(const std::string& text, Resolved done)
{
    const auto mine = *generation_;
    std::weak_ptr<unsigned long long> generation = generation_;
    scheduler_.after(0, [generation, mine, text, done = std::move(done)] {
        const auto current = generation.lock();
        if (!current || *current != mine) return;
        done(read(text));
    });
}

void RuleFieldSentenceHost::cancel()
{
    ++*generation_;
}

bool RuleFieldSentenceHost::wantsModel(const std::string& text) const
{
    return SentenceGate::wantsModel(text);
}

} // namespace bexo
