/*
 * Turns changes of the listening flag and of the sentence preview into announcements and toasts.
 * The end of listening and each new preview call scheduleHeldAnnouncement, which waits kHoldDelay
 * and then lets announceHeld speak the latest preview. A generation counter voids older waits, so
 * a quick run of previews is spoken once, after it settles. The toast pointer may be null, but the
 * announcer, scheduler and clock are used without a test.
 */
#include "app/popover/DictationAnnouncements.h"

#include <cmath>
#include <sstream>

#include "app/popover/PopoverTexts.h"
#include "app/services/ToastController.h"
#include "core/foundation/UnicodeText.h"
#include "core/text/CoreTextTable.h"

namespace bexo {

namespace {

// Changes only A to Z and leaves other bytes alone, which is enough for the comparison with
// "timer".
std::string lowercase(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// "600|Tea;240|Laundry": what a list is told apart by.
std::string previewKey(const std::vector<AnnouncedTimer>& timers)
{
    std::string key;
    for (std::size_t i = 0; i < timers.size(); ++i) {
        if (i) key += ";";
        std::ostringstream seconds;
        seconds << timers[i].seconds;
        key += seconds.str() + "|" + timers[i].name;
    }
    return key;
}

} // namespace

DictationAnnouncements::DictationAnnouncements(Hooks hooks)
    : hooks_(std::move(hooks))
{
}

std::string DictationAnnouncements::understoodLength(double seconds)
{
    // Rounds to whole seconds first, then names just the units that are not zero: 5400 gives "1
    // hour 30 minutes" and 3605 gives "1 hour 5 seconds".
    const long long s = std::llround(seconds);
    const auto inSeconds = [](long long n) { return localizedCount("%lld second", "%lld seconds", n); };
    const auto inMinutes = [](long long n) { return localizedCount("%lld minute", "%lld minutes", n); };
    const auto inHours = [](long long n) { return localizedCount("%lld hour", "%lld hours", n); };
    if (s <= 0) return inSeconds(0);
    // Hours are tested before minutes because 7200 passes both tests and would otherwise be read
    // as 120 minutes.
    if (s % 3600 == 0) return inHours(s / 3600);
    if (s % 60 == 0) return inMinutes(s / 60);
    if (s < 60) return inSeconds(s);
    std::vector<std::string> parts;
    if (s >= 3600) parts.push_back(inHours(s / 3600));
    if (s % 3600 >= 60) parts.push_back(inMinutes((s % 3600) / 60));
    if (s % 60 != 0) parts.push_back(inSeconds(s % 60));
    std::string text;
    for (const auto& part : parts) text += (text.empty() ? "" : " ") + part;
    return text;
}

std::string DictationAnnouncements::understoodAnnouncement(const std::vector<AnnouncedTimer>& timers, bool started)
{
    std::string list;
    for (const auto& timer : timers) {
        const std::string length = understoodLength(timer.seconds);
        const std::string name = text::trimmed(timer.name);
        // A name that is empty or just "timer" in any case tells the listener nothing, so the
        // length stands alone. Tea with 240 seconds gives "Tea, 4 minutes".
        const std::string part = !name.empty() && lowercase(name) != "timer" ? name + ", " + length : length;
        list += (list.empty() ? "" : "; ") + part;
    }
    if (timers.size() == 1)
        return started ? popoverText("Timer started: %@.", { list }) : popoverText("Heard: %@.", { list });
    // Two or more here; the plural rule still picks the form.
    const auto count = static_cast<std::int64_t>(timers.size());
    const std::string format = started ? localizedPlural("%lld timer started: %@.", "%lld timers started: %@.", count)
                                       : localizedPlural("%lld timer ready: %@.", "%lld timers ready: %@.", count);
    return fillPlaceholders(format, { std::to_string(count), list });
}

void DictationAnnouncements::listeningChanged(bool was, bool now)
{
    listening_ = now;
    if (now) {
        sentenceMiss = false;
        // New listening forgets the last list and its quiet period, so the same words dictated
        // again are announced again.
        announcedHoldKey_.reset();
        holdAwaitingSpeechResult_ = false;
        suppressHoldUntil_.reset();
        // Voids a wait still pending from before: its callback finds another generation and
        // returns.
        ++holdAnnounceGeneration_;
        if (was) return;
        hooks_.announcer->announce(popoverText("Listening"), Announcer::kStatus);
        // The hot key is asked before the toast is tested, so its answer is used up even without a
        // toast and does not carry over to the next change.
        if (hooks_.consumeDictateHotkey() && hooks_.toast) {
            const std::string combination = hooks_.dictateCombination();
            hooks_.toast->show(popoverText("Listening."),
                combination.empty() ? popoverText("Press the shortcut again to stop.")
                                    : popoverText("Press %@ again to stop.", { combination }));
        }
        return;
    }
    if (!was) return;
    hooks_.announcer->announce(popoverText("Stopped listening"), Announcer::kStatus);
    // Marks the next list spoken as the result of this dictation, which opens the quiet period in
    // announceHeld.
    holdAwaitingSpeechResult_ = true;
    scheduleHeldAnnouncement();
    if (hooks_.consumeDictateHotkey() && hooks_.toast) hooks_.toast->show(popoverText("Stopped listening."), "");
}

void DictationAnnouncements::missedCatch()
{
    hooks_.announcer->announce(popoverText("Didn't catch that"), Announcer::kStatus);
}

void DictationAnnouncements::previewChanged(std::optional<AnnouncedPreview> preview)
{
    preview_ = std::move(preview);
    scheduleHeldAnnouncement();
}

void DictationAnnouncements::scheduleHeldAnnouncement()
{
    if (hooks_.autostartTimers() || listening_) return;
    const int generation = ++holdAnnounceGeneration_;
    // Expires together with this object. The callback tests it first, before it touches a member
    // through `this`.
    std::weak_ptr<int> alive = alive_;
    hooks_.scheduler->after(kHoldDelay, [this, alive, generation] {
        if (alive.expired() || generation != holdAnnounceGeneration_) return;
        announceHeld(preview_);
    });
}

void DictationAnnouncements::announceHeld(const std::optional<AnnouncedPreview>& preview)
{
    if (hooks_.autostartTimers() || listening_) return;
    const Instant now = hooks_.clock->now();
    // After a result spoken at second 10, other lists stay unsaid until 11.2, unless listening has
    // stopped again since.
    if (suppressHoldUntil_ && *suppressHoldUntil_ > now && !holdAwaitingSpeechResult_) return;
    if (!preview) {
        // Reached only outside the quiet period. A preview that vanishes briefly within it keeps
        // the key, so the same list coming back is not repeated.
        announcedHoldKey_.reset();
        suppressHoldUntil_.reset();
        return;
    }
    if (preview->reading || preview->timers.empty()) return;
    const std::string key = previewKey(preview->timers);
    if (announcedHoldKey_ == key) return;
    announcedHoldKey_ = key;
    if (holdAwaitingSpeechResult_) {
        holdAwaitingSpeechResult_ = false;
        suppressHoldUntil_ = now + kSuppressSeconds;
    }
    hooks_.announcer->announce(understoodAnnouncement(preview->timers, false), Announcer::kHeard);
}

} // namespace bexo
