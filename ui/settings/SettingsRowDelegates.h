#pragma once
// The rows of the row builder that other settings pages build: the older
// reminder rows, the quick-preset fields, the keep-awake minutes rows and
// the About entry. Each factory here is the page's own; an empty one draws
// nothing.

#include <memory>

#include "ui/settings/SettingsRowBuilder.h"

namespace bexo {

class SettingsHaptics;
class TimerModel;

struct SettingsRowDelegates {
    SettingsRowDelegates() = delete;

    static SettingsRowBuilder::Delegates make(std::shared_ptr<TimerModel> model, SettingsHaptics* haptics);
    // Fills the factories `delegates` leaves empty from `make`.
    static void fillIn(SettingsRowBuilder::Delegates& delegates, std::shared_ptr<TimerModel> model,
        SettingsHaptics* haptics);
};

} // namespace bexo
