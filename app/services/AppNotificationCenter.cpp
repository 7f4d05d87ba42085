/*
 * Keeps one signal per name: observe() creates it on first use, and post() emits through it, or
 * drops the notification when that name was never observed.
 */
#include "app/services/AppNotificationCenter.h"

namespace bexo {

const std::shared_ptr<AppNotificationCenter>& AppNotificationCenter::shared()
{
    static const std::shared_ptr<AppNotificationCenter> centre = std::make_shared<AppNotificationCenter>();
    return centre;
}

Subscription AppNotificationCenter::observe(std::string_view name, Handler handler)
{
    // The map's std::less<> lets find() take the view directly; a string is built only when a new
    // name is added.
    auto it = signals_.find(name);
    if (it == signals_.end())
        it = signals_.emplace(std::string(name), std::make_unique<Signal<AppNotification>>()).first;
    return it->second->connect(std::move(handler));
}

void AppNotificationCenter::post(std::string_view name, Json userInfo)
{
    auto it = signals_.find(name);
    if (it == signals_.end()) return;
    it->second->emit(AppNotification { std::string(name), std::move(userInfo) });
}

std::size_t AppNotificationCenter::observerCount(std::string_view name) const
{
    auto it = signals_.find(name);
    return it == signals_.end() ? 0 : it->second->connectionCount();
}

} // namespace bexo
