#pragma once
// Builds the app's one model on the Linux services, in the order the app
// starts: defaults and migration, then the model over the user's settings.
// Services that are not built for Linux yet (notifications, sounds, the
// journal centre, reminders, toasts, sync) are their in-memory versions, so
// the model runs and persists its timers while those arrive.

#include <memory>

namespace bexo {

class JsonFilePreferences;
class TimerModel;

struct AppServices {
    std::shared_ptr<JsonFilePreferences> preferences;
    std::shared_ptr<JsonFilePreferences> groupPreferences;
    std::shared_ptr<TimerModel> model;
};

// Call after the QApplication exists, on the main thread.
AppServices startApp();

} // namespace bexo
