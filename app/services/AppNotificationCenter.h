#pragma once
// In-app notifications between controllers ("vesk.toggleKeepAwake",
// "vesk.shortcutWillPerform", ...): a name and a small JSON payload, posted
// and observed on the main thread.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/foundation/Json.h"
#include "core/foundation/Signal.h"

namespace bexo {

struct AppNotificationNames {
    AppNotificationNames() = delete;

    static constexpr std::string_view showSettings = "vesk.showSettings";
    static constexpr std::string_view popoverWillHide = "vesk.popoverWillHide";
    static constexpr std::string_view toggleKeepAwake = "vesk.toggleKeepAwake";
    static constexpr std::string_view shortcutWillPerform = "vesk.shortcutWillPerform";
    static constexpr std::string_view shortcutDidPerform = "vesk.shortcutDidPerform";
    static constexpr std::string_view showJournal = "vesk.showJournal";
    static constexpr std::string_view closeJournal = "vesk.closeJournal";
    static constexpr std::string_view showJournalNotch = "vesk.showJournalNotch";
    static constexpr std::string_view hideJournalNotch = "vesk.hideJournalNotch";
    static constexpr std::string_view openPomodoro = "vesk.openPomodoro";
    static constexpr std::string_view dictateTimers = "vesk.dictateTimers";
    // The popover opens on the focused timer (a click on its banner).
    static constexpr std::string_view showTimer = "vesk.showTimer";
};

struct AppNotification {
    std::string name;
    Json userInfo = Json::object();
};

class AppNotificationCenter {
public:
    using Handler = std::function<void(const AppNotification&)>;

    // The process-wide centre the app's controllers share.
    static const std::shared_ptr<AppNotificationCenter>& shared();

    [[nodiscard]] Subscription observe(std::string_view name, Handler handler);
    void post(std::string_view name, Json userInfo = Json::object());

    std::size_t observerCount(std::string_view name) const;

private:
    std::map<std::string, std::unique_ptr<Signal<AppNotification>>, std::less<>> signals_;
};

} // namespace bexo
