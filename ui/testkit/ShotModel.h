#pragma once
// The throwaway model a shot draws from: built fresh for one image on
// in-memory stores, so a shot never reads or writes the user's settings,
// presets or journal, posts no notification, plays no sound, holds no
// sleep inhibitor and never reaches the cloud. Nothing ticks on its own:
// time moves only when the shot sets the test clock and calls tick().

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/model/TimerModel.h"
#include "core/foundation/Clock.h"
#include "platform/memory/InMemoryPreferences.h"

namespace bexo {

struct ShotModel {
    // 1000 seconds after 1970-01-01 00:00:00 UTC.
    static constexpr Instant kStart = Instant::fromSecondsSince1970(1000);

    // The suite's name says which shot it belongs to; the suite itself
    // lives in memory and starts empty.
    std::string suiteName;
    std::shared_ptr<InMemoryPreferences> suite;
    std::shared_ptr<TestClock> clock;
    std::shared_ptr<TimerModel> model;

    // A model over a fresh suite and a test clock at kStart, the welcome
    // seen; `systemClock` gives it the wall clock instead (the journal
    // shots). The journal stays in memory, unless `journalFolder` names a
    // throwaway folder for it.
    static ShotModel make(
        std::string suiteName, bool systemClock = false, std::optional<std::filesystem::path> journalFolder = {});

    // Moves the test clock forward, then lets the model tick once.
    void advance(double seconds);
};

// The sample timer names in the shot's language: "es" translates the four
// samples, everything else stays as given.
std::string shotName(const std::string& name, const std::string& language);

} // namespace bexo
