#pragma once
// What follows a global hot key: the toast and the announcement that say
// what it did, and the dictate key's window. Owned by the model, which hands
// it the focused slot's state and the roads to a toast and an announcement.
// Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/hotkeys/HotkeyAction.h"
#include "app/model/ModelField.h"
#include "app/services/AppNotificationCenter.h"
#include "core/foundation/Clock.h"
#include "core/foundation/Instant.h"
#include "core/foundation/Uuid.h"
#include "platform/Scheduler.h"

namespace bexo {

// The focused slot at one moment, captured when a Shortcuts run begins.
struct HotkeySlotSnapshot {
    Uuid id;
    std::string name;
    double fullLength = 0;
    double remaining = 0;
    bool running = false;
    bool paused = false;
    bool finished = false;
    bool pomodoroActive = false;
    bool alarmRinging = false;
    bool operator==(const HotkeySlotSnapshot&) const = default;
};

class HotkeyFeedback {
public:
    // What the feedback works with, all owned by whoever owns it.
    struct Services {
        Scheduler& scheduler;
        const Clock& clock;
        const ModelField<int>& workMinutes;
        // The focused slot now.
        std::function<HotkeySlotSnapshot()> captureSlot;
        std::function<bool()> breakScreenVisible;
        std::function<void(const std::string& text)> announce;
        std::function<void(const std::string& title, const std::string& detail)> toast;
    };

    explicit HotkeyFeedback(Services services);
    ~HotkeyFeedback();
    HotkeyFeedback(const HotkeyFeedback&) = delete;
    HotkeyFeedback& operator=(const HotkeyFeedback&) = delete;

    // The hot-key action named by a shortcut notification's "action" entry.
    static std::optional<HotkeyAction> actionFrom(const AppNotification& notification);

    // A hot key is about to act: the focused slot is captured (the dictate
    // key opens its window instead).
    void willPerform(const AppNotification& notification);
    // It acted: the feedback follows one main-queue turn later.
    void didPerform(const AppNotification& notification);
    // Tells the user what a hot key did: a toast and an announcement, one
    // main-queue turn later while the break screen shows.
    void deliver(HotkeyAction action, const HotkeySlotSnapshot& before, bool waited);

    // The dictate hot key's window: a second press within 5 s stops listening.
    void armDictate();
    bool consumeDictate();
    void clearDictate();

    // The action under way and the slot captured before it; none between runs.
    std::optional<HotkeyAction> pendingAction() const { return action_; }
    const std::optional<HotkeySlotSnapshot>& pendingShot() const { return shot_; }
    // When the dictate key opened its window; none when it is closed.
    std::optional<Instant> dictateKeyAt() const { return dictateKeyAt_; }

    // Cancels what is scheduled, as the owner goes.
    void shutDown() { dictateKeyExpiry_.cancel(); }

private:
    Services services_;
    std::optional<HotkeyAction> action_;
    std::optional<HotkeySlotSnapshot> shot_;
    std::optional<Instant> dictateKeyAt_;
    ScheduledWork dictateKeyExpiry_;
    // Feedback waiting for the next turn, dropped with this object.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace bexo
