#pragma once
// What the popover says while the user dictates timers: that listening
// started or stopped, that nothing was caught, and, once dictation stopped,
// which timers the sentence will make. The same list is never said twice in
// a row, and the previews that follow the final result are not said again.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/services/Announcer.h"
#include "core/foundation/Clock.h"
#include "platform/Scheduler.h"

namespace bexo {

class ToastController;

// One timer read from a sentence.
struct AnnouncedTimer {
    std::string name;
    double seconds = 0;
};

// The composer's reading of its sentence.
struct AnnouncedPreview {
    bool reading = false;
    std::vector<AnnouncedTimer> timers;
};

class DictationAnnouncements {
public:
    static constexpr double kHoldDelay = 0.35;
    static constexpr double kSuppressSeconds = 1.2;

    struct Hooks {
        std::shared_ptr<Announcer> announcer;
        std::shared_ptr<Scheduler> scheduler;
        std::shared_ptr<const Clock> clock;
        ToastController* toast = nullptr;
        // The model's "timers start themselves" setting.
        std::function<bool()> autostartTimers = [] { return false; };
        // Whether this start or stop came from the dictate hot key (asking
        // consumes the answer).
        std::function<bool()> consumeDictateHotkey = [] { return false; };
        // The dictate combination as symbols and glyph; empty without one.
        std::function<std::string()> dictateCombination = [] { return std::string(); };
    };

    explicit DictationAnnouncements(Hooks hooks);

    // The dictation's listening flag changed from `was` to `now`.
    void listeningChanged(bool was, bool now);
    // The listening flag as it stands when the popover opens: nothing is
    // said, but a preview is held back while it is on.
    void setListening(bool now) { listening_ = now; }
    void missedCatch();
    // The composer's preview changed.
    void previewChanged(std::optional<AnnouncedPreview> preview);

    void scheduleHeldAnnouncement();
    void announceHeld(const std::optional<AnnouncedPreview>& preview);

    static std::string understoodAnnouncement(const std::vector<AnnouncedTimer>& timers, bool started);
    static std::string understoodLength(double seconds);

    bool sentenceMiss = false;

private:
    bool listening_ = false;
    std::optional<AnnouncedPreview> preview_;
    std::optional<std::string> announcedHoldKey_;
    int holdAnnounceGeneration_ = 0;
    bool holdAwaitingSpeechResult_ = false;
    std::optional<Instant> suppressHoldUntil_;
    Hooks hooks_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace bexo
