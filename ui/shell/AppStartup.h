#pragma once
// The services the running app is built on, in one place: what the model
// runs on, the key-value store, the status item and the shutdown hooks of
// dictation and hot keys. A service not built for Linux yet is its
// in-memory version, so the model runs and persists its timers while
// those arrive; the alarm player, the desktop's notifications, the
// screensaver inhibitor, the toast, the journal centre, the water and
// eye-rest reminders and key-value sync are the real ones.

#include <functional>
#include <memory>
#include <string_view>

#include "app/model/TimerModel.h"
#include "app/shell/StatusItemHandle.h"

namespace bexo {

class SyncStore;

// Fills every service of the model but the seven the application delegate
// chooses (presets, notifier, clock, ticking, preferences). Answers what
// the model gets once it exists (the Pomodoro phase pulse).
std::function<void(TimerModel&)> provideServices(TimerModel::Dependencies& d);

// The key-value store over the user's sync location ("Settings" in it);
// none before the services exist.
std::shared_ptr<SyncStore> makeKeyValueSyncStore();

// The status item and the panels it owns, shown.
std::unique_ptr<StatusItemHandle> makeStatusItem(std::shared_ptr<TimerModel> model);

// At termination: dictation keeps its text; global hot keys go.
void haltDictationKeepingText(std::string_view path);
void unregisterHotkeys();

} // namespace bexo
