#pragma once
// The water and eye-rest reminders on their clocks. A check every 30 seconds
// (only while a reminder is on) decides whether a due reminder speaks up:
// water as a quiet notification or a full-screen reminder, eyes always as a
// screen that closes after 20 seconds. A due reminder waits a whole interval
// while a Pomodoro runs or is paused, and behind another full-screen screen
// (a nudge does not); one the check found more than a minute late (after
// sleep) is skipped. Main queue only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/reminders/BreakScreenController.h"
#include "app/services/ReminderScheduler.h"
#include "core/foundation/Clock.h"
#include "core/mascot/MascotLineBag.h"
#include "platform/Scheduler.h"

namespace bexo {

class Announcer;

class ScheduledReminders final : public ReminderScheduler {
public:
    static constexpr double checkSeconds = 30;
    // A check later than this past the due time skips the reminder.
    static constexpr double lateSeconds = 60;
    static constexpr int snoozeMinutes = 10;
    static constexpr int eyesCloseAfter = 20;
    static constexpr int waterFallbackMinutes = 60;
    static constexpr int eyesFallbackMinutes = 20;

    enum class Kind { water, eyes };

    struct Dependencies {
        std::shared_ptr<Scheduler> scheduler; // the main queue
        std::shared_ptr<const Clock> clock;
        std::shared_ptr<Announcer> announcer;
        // The desktop's panels of this scheduler's own screen.
        std::shared_ptr<BreakScreenPanels> panels;
        // A uniform choice below a bound (lines and stills).
        MascotLineBag::Below random;
    };

    ScheduledReminders(NotificationService& notifications, Preferences& defaults, Dependencies dependencies);
    ~ScheduledReminders() override;

    void start() override;
    void resetClocks() override;
    void pomodoroBreakStarted() override;
    void closeWaterScreen() override;
    void drinkLogged() override;
    bool reminderScreenVisible() const override { return screen_.visible(); }
    bool consumeWaterHint() override;

    bool waterOn() const override { return waterOn_; }
    int waterMinutes() const override { return waterMinutes_; }
    WaterReminderStyle waterStyle() const override { return waterStyle_; }
    bool eyesOn() const override { return eyesOn_; }
    int eyesMinutes() const override { return eyesMinutes_; }
    void setWaterOn(bool on) override;
    void setWaterMinutes(int minutes) override;
    void setWaterStyle(WaterReminderStyle style) override;
    void setEyesOn(bool on) override;
    void setEyesMinutes(int minutes) override;

    // One firing of the check, at `now`: water first, then eyes.
    void check(Instant now);

    const std::optional<Instant>& waterNext() const { return waterNext_; }
    const std::optional<Instant>& eyesNext() const { return eyesNext_; }
    const std::optional<Kind>& shown() const { return shown_; }
    bool waterHintPending() const { return waterHintPending_; }
    // Whether the 30-second check is scheduled.
    bool checking() const { return tick_.scheduled(); }
    BreakScreenController& screen() { return screen_; }

    struct Line {
        std::string text; // English; the screen looks it up
        std::vector<std::string> stills;
    };
    static const std::vector<Line>& waterLines();
    static const std::vector<Line>& eyesLines();

private:
    void armWater();
    void armEyes();
    void considerWater(Instant now);
    void considerEyes(Instant now);
    void presentWater();
    void presentEyes();
    bool breakScreenBusy() const;
    std::pair<std::string, std::string> pick(const std::vector<Line>& lines) const;
    void announce(const std::string& text);
    void closeShown(Kind kind);
    // The check runs only while a reminder is on.
    void updateCheck();
    void willChange() { objectWillChange.emit(); }

    NotificationService& notifications_;
    Preferences& defaults_;
    Dependencies deps_;
    BreakScreenController screen_;
    bool waterOn_ = false;
    int waterMinutes_ = waterFallbackMinutes;
    WaterReminderStyle waterStyle_ = WaterReminderStyle::nudge;
    bool eyesOn_ = false;
    int eyesMinutes_ = eyesFallbackMinutes;
    bool waterHintPending_ = false;
    std::optional<Instant> waterNext_;
    std::optional<Instant> eyesNext_;
    std::optional<Kind> shown_;
    bool started_ = false;
    ScheduledWork tick_;
    // Lets late answers of the notification service see that we are gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace bexo
