#pragma once
// A transient card near the top of the screen with a title and an optional
// detail; it shows for 2.5 seconds after fading in, then fades out. A newer
// toast replaces it at once.

#include <functional>
#include <memory>
#include <string>

namespace bexo {

class ToastController {
public:
    static constexpr double kDisplaySeconds = 2.5;
    static constexpr double kFadeSeconds = 0.2;
    static constexpr double kReducedFadeSeconds = 0.15;
    static constexpr double kWidth = 300;
    static constexpr double kMinimumFaceHeight = 44;

    virtual ~ToastController() = default;
    virtual void show(const std::string& title, const std::string& detail) = 0;

    static double fadeSeconds(bool reduceMotion) { return reduceMotion ? kReducedFadeSeconds : kFadeSeconds; }
};

using ToastControllerFactory = std::function<std::unique_ptr<ToastController>()>;

} // namespace bexo
