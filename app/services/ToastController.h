#pragma once
// A transient card near the top of the screen with a title and an optional
// detail; hides itself after about 2.7 seconds, a newer toast replaces it.

#include <functional>
#include <memory>
#include <string>

namespace bexo {

class ToastController {
public:
    static constexpr double kShowSeconds = 2.7;
    static constexpr double kWidth = 300;

    virtual ~ToastController() = default;
    virtual void show(const std::string& title, const std::string& detail) = 0;
};

using ToastControllerFactory = std::function<std::unique_ptr<ToastController>()>;

} // namespace bexo
