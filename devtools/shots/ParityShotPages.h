#pragma once
// The parity set's eighteen pages, in the order they are shot: every step
// of the welcome flow, the water rows with sample bottles, parking a
// thought during a Pomodoro, a running break, the 0.2.1 what's-new sheet
// and the reminders settings page. Each page names its welcome step (if
// any), its set-up on a fresh shot model and the popover page kind whose
// view state it borrows (if any).

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bexo {

struct ShotModel;

struct ParityShotPage {
    std::string name;
    std::optional<int> welcomeStep;
    std::function<void(ShotModel&)> setUp;
    std::optional<std::string> kind;
    // The park-a-thought field opens holding this text.
    std::optional<std::string> parkedThought;

    // "parity-" + name + "-" + language + ".png".
    std::string imageName(const std::string& language) const;
};

struct ParityShotPages {
    ParityShotPages() = delete;

    static const std::vector<ParityShotPage>& all();

    // What every page starts from: the welcome and both what's-new lists
    // seen, notifications, the break screen and the mascot's talk off.
    static void prepare(ShotModel& shot);
};

} // namespace bexo
