#pragma once
// Whether the notch display may be drawn right now, and whether this
// machine has a notched built-in screen at all. Both are worked out on
// demand from the screens a `ScreenInfoSource` lists; nothing is cached.
// Linux screens have no housing, so there both answers are "no" and the
// floating pill serves; tests and the screenshot harness use the simulated
// screens below.

#include <memory>
#include <optional>
#include <vector>

#include "app/devices/notch/NotchGeometry.h"
#include "core/foundation/Signal.h"

namespace bexo {

class ScreenInfoSource {
public:
    virtual ~ScreenInfoSource() = default;
    // In the platform's order (the primary screen first).
    virtual std::vector<ScreenInfo> screens() const = 0;
    // Screens attached or removed, or their sizes changed.
    Signal<> changed;
};

class NotchScreen {
public:
    explicit NotchScreen(std::shared_ptr<ScreenInfoSource> source);

    // The housing the app may draw around: only while every attached screen
    // is built in, on the first one with a top inset.
    std::optional<NotchGeometry> active() const;
    // A built-in screen with a top inset or a top-left area over 1 × 1.
    bool hasNotchedBuiltIn() const;

    static std::optional<NotchGeometry> active(const std::vector<ScreenInfo>& screens);
    static bool hasNotchedBuiltIn(const std::vector<ScreenInfo>& screens);

    ScreenInfoSource& source() const { return *source_; }

private:
    std::shared_ptr<ScreenInfoSource> source_;
};

// A fixed list of screens (tests, previews, the screenshot harness).
class FixedScreenInfoSource final : public ScreenInfoSource {
public:
    explicit FixedScreenInfoSource(std::vector<ScreenInfo> screens = {})
        : screens_(std::move(screens))
    {
    }
    std::vector<ScreenInfo> screens() const override { return screens_; }
    // Replaces the list and tells the observers.
    void setScreens(std::vector<ScreenInfo> screens)
    {
        screens_ = std::move(screens);
        changed.emit();
    }

    // A laptop panel 1512 × 982 points at the origin with a 180 × 32 housing
    // at its top centre.
    static ScreenInfo simulatedBuiltIn();
    // A plain external screen of the given frame.
    static ScreenInfo external(ScreenRect frame);

private:
    std::vector<ScreenInfo> screens_;
};

} // namespace bexo
