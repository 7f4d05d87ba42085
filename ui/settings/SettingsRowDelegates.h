#pragma once
// The rows of the row builder that other settings pages build: the older
// reminder rows, the quick-preset fields, the keep-awake minutes rows and
// the About entry. Each factory here is the page's own; an empty one draws
// nothing.

#include <functional>
#include <memory>

#include "ui/settings/SettingsRowBuilder.h"

namespace bexo {

class SettingsFieldCommit;
class SettingsHaptics;
class TimerModel;

struct SettingsRowDelegates {
    SettingsRowDelegates() = delete;

    // What the page gives the rows: its fields' commit token and the way to
    // About and updates.
    struct Page {
        SettingsFieldCommit* commit = nullptr;
        std::function<void()> openAbout;
    };

    static SettingsRowBuilder::Delegates make(std::shared_ptr<TimerModel> model, SettingsHaptics* haptics, Page page);
    // Fills the factories `delegates` leaves empty from `make`.
    static void fillIn(SettingsRowBuilder::Delegates& delegates, std::shared_ptr<TimerModel> model,
        SettingsHaptics* haptics, Page page);
};

} // namespace bexo
