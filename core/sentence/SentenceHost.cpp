/*
 * Turns a finished phrase into one resolution and passes typing on to the reader. `resolve` asks
 * the gate first; the model's timers win when there are some, and otherwise `resolveWithoutModel`
 * tries a plain length, then the rules, then picks a failure. Previews take a separate path
 * through `note`. The reader is made on first need and kept, and the shared host takes its queue
 * when it is first used.
 */
#include "core/sentence/SentenceHost.h"

#include "core/duration/DurationFormat.h"
#include "core/foundation/UnicodeText.h"
#include "core/sentence/SentenceGate.h"
#include "core/sentence/SentenceLog.h"

namespace bexo {

namespace {

// One slot for both `useMainQueue` and `shared`, empty until the former sets it.
std::shared_ptr<Scheduler>& sharedQueue()
{
    static std::shared_ptr<Scheduler> queue;
    return queue;
}

// "commit branch codeRead count 2 seconds 180,660 name length 3,5 unit minutes,minutes";
// the names themselves only at the debug level.
void logBranch(std::string_view label, const std::vector<PlannedTimer>& timers)
{
    std::string seconds, names, nameLengths, units;
    for (std::size_t i = 0; i < timers.size(); ++i) {
        const char* comma = i == 0 ? "" : ",";
        seconds += comma + SentenceLog::seconds(timers[i].seconds);
        names += comma + timers[i].name;
        nameLengths += comma + std::to_string(text::characterCount(timers[i].name));
        units += comma + SentenceLog::unit(timers[i].seconds);
    }
    const std::string head = "commit branch " + std::string(label) + " count " + std::to_string(timers.size());
    sentenceLog().info(head + " seconds " + seconds + " name length " + nameLengths + " unit " + units);
    if (Log::debugEnabled()) sentenceLog().debug(head + " name " + names);
}

// Once the model has had its chance: a plain length, else the rules.
void resolveWithoutModel(const std::string& phrase, const SentenceHost::Resolved& done)
{
    // Every path from here calls `done` exactly once, and the order decides: a phrase that parses
    // as a plain length never reaches the slice rules.
    if (const auto seconds = DurationFormat::parse(phrase)) {
        sentenceLog().info("commit branch plain parse count 1 seconds " + SentenceLog::seconds(*seconds)
            + " name length 0 unit " + SentenceLog::unit(*seconds));
        return done(SentenceResolution::plain(*seconds));
    }
    if (auto timers = SentenceReader::localTimers(phrase); timers && !timers->empty()) {
        logBranch("codeRead", *timers);
        return done(SentenceResolution::codeRead(std::move(*timers)));
    }
    // Reached only when the rules gave no timers; the slices are read again just to tell a length
    // out of range from text that is unreadable.
    if (SentenceReader::holdsLengthOutOfRange(phrase)) {
        SentenceLog::aboutText("commit drop out of range", phrase);
        return done(SentenceResolution::failed(SentenceResolution::outOfRange));
    }
    SentenceLog::aboutText("commit drop unreadable", phrase);
    done(SentenceResolution::failed(SentenceResolution::unreadable));
}

} // namespace

SentenceHost::SentenceHost(std::shared_ptr<Scheduler> mainQueue)
    : queue_(std::move(mainQueue))
{
}

SentenceHost& SentenceHost::shared()
{
    static SentenceHost host(sharedQueue());
    return host;
}

// Needs to run before the first `shared`: the host copies the pointer once, and a later change
// does not reach it.
void SentenceHost::useMainQueue(std::shared_ptr<Scheduler> mainQueue)
{
    sharedQueue() = std::move(mainQueue);
}

SentenceReader& SentenceHost::reader()
{
    if (!impl_) impl_ = std::make_unique<SentenceReader>(queue_);
    return *impl_;
}

void SentenceHost::prepare()
{
    reader().prepare();
}

void SentenceHost::note(const std::string& text, SentenceReader::Publish publish)
{
    // Without the model the rules preview what they can read already.
    if (!SentenceGate::available()) return publish(SentenceReader::localPreview(text));
    reader().note(text, std::move(publish));
}

void SentenceHost::cancel()
{
    // Without a reader there is nothing to cancel, so none is made here.
    if (impl_) impl_->cancel();
}

void SentenceHost::commit(const std::string& phrase, SentenceReader::Committed done)
{
    reader().commit(phrase, std::move(done));
}

void SentenceHost::resolve(const std::string& phrase, Resolved done)
{
    SentenceLog::aboutText("commit text", phrase);
    if (SentenceGate::wantsModel(phrase)) {
        // The callback owns the phrase and `done`, so it does not depend on the caller's arguments
        // if the answer comes after `resolve` has returned.
        commit(phrase, [phrase, done = std::move(done)](std::optional<std::vector<PlannedTimer>> timers) {
            if (timers && !timers->empty()) {
                logBranch("model", *timers);
                return done(SentenceResolution::model(std::move(*timers)));
            }
            SentenceLog::aboutText("commit drop model empty", phrase);
            resolveWithoutModel(phrase, done);
        });
        return;
    }
    SentenceLog::aboutText("commit branch skip model", phrase);
    // The rules are reached through the reader, which this branch makes.
    reader();
    resolveWithoutModel(phrase, done);
}

} // namespace bexo
