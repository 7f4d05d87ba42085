#pragma once
// Builds the app's one model on the Linux services, in the order the app
// starts: defaults and migration, then the model over the user's settings,
// the alarm player and the desktop's notifications. Services that are not
// built for Linux yet (reminders, toasts, key-value sync) are their in-memory
// versions, so the model runs and persists its timers while those arrive. The
// journal is kept on disk and syncs through the location the settings name.

#include <memory>

namespace bexo {

class JsonFilePreferences;
class JournalSyncStartup;
class SoundPlayer;
class TimerModel;

struct AppServices {
    std::shared_ptr<JsonFilePreferences> preferences;
    std::shared_ptr<JsonFilePreferences> groupPreferences;
    std::shared_ptr<TimerModel> model;
    // Silenced when the app quits.
    std::shared_ptr<SoundPlayer> sound;
    // The journal's sync location, once "bexo.sync.location" names one.
    std::shared_ptr<JournalSyncStartup> journalSync;
};

// Call after the QApplication exists, on the main thread.
AppServices startApp();

} // namespace bexo
