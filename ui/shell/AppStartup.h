#pragma once
// Builds the app's one model on the Linux services, in the order the app
// starts: defaults and migration, then the model over the user's settings,
// the alarm player and the desktop's notifications. Services that are not
// built for Linux yet (the journal centre, reminders, toasts, sync) are their
// in-memory versions, so the model runs and persists its timers while those
// arrive.

#include <memory>

namespace bexo {

class JsonFilePreferences;
class SoundPlayer;
class TimerModel;

struct AppServices {
    std::shared_ptr<JsonFilePreferences> preferences;
    std::shared_ptr<JsonFilePreferences> groupPreferences;
    std::shared_ptr<TimerModel> model;
    // Silenced when the app quits.
    std::shared_ptr<SoundPlayer> sound;
};

// Call after the QApplication exists, on the main thread.
AppServices startApp();

} // namespace bexo
