#pragma once
// What the app asks the desktop to show: a request under an identifier of its
// own, its category (which gives its action buttons) and a payload that comes
// back with the user's response.

#include <string>
#include <vector>

#include "core/foundation/Json.h"

namespace bexo {

struct NotificationAction {
    std::string identifier;
    std::string title;
};

struct NotificationCategory {
    std::string identifier;
    std::vector<NotificationAction> actions;
};

enum class NotificationSound { serverDefault, silent, file };

struct NotificationRequest {
    std::string identifier;
    std::string title;
    // Plain text; escaped for servers that render markup.
    std::string body;
    // Empty: no category, so no buttons.
    std::string categoryIdentifier;
    Json userInfo = Json::object();
    bool timeSensitive = false;
    NotificationSound sound = NotificationSound::serverDefault;
    // The file to play when `sound` is `file`.
    std::string soundFile;
};

// The user's answer to a delivered notification.
struct NotificationResponse {
    // An action of the request's category, or the click on the banner.
    std::string actionIdentifier;
    NotificationRequest request;
};

} // namespace bexo
