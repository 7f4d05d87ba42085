#pragma once
// Keeps the display awake through org.freedesktop.ScreenSaver on the session
// bus: Inhibit gives a cookie, UnInhibit hands it back. Inhibit answers
// later; `heldChanged` fires when it does. A release that comes while the
// answer is on its way hands the cookie back as soon as it arrives. No
// service or an error leaves it not held, silently; the next hold tries
// again. Main thread only.

#include <cstdint>
#include <memory>

#include "platform/DisplaySleepPreventing.h"

namespace bexo {

class ScreenSaverSleepPreventer final : public DisplaySleepPreventing {
public:
    static constexpr const char* kService = "org.freedesktop.ScreenSaver";
    static constexpr const char* kPath = "/org/freedesktop/ScreenSaver";
    static constexpr const char* kInterface = "org.freedesktop.ScreenSaver";
    static constexpr const char* kApplication = "Bexo";
    static constexpr const char* kReason = "Bexo Keep awake";

    ScreenSaverSleepPreventer();
    ~ScreenSaverSleepPreventer() override;

    bool isHeld() const override { return held_; }
    void hold() override;
    void release() override;

    // An Inhibit call is on its way.
    bool isAsking() const;

private:
    struct Call;
    void answered(bool ok, std::uint32_t cookie);
    void giveBack(std::uint32_t cookie);

    std::unique_ptr<Call> call_;
    bool held_ = false;
    bool releaseWhenAnswered_ = false;
    std::uint32_t cookie_ = 0;
};

} // namespace bexo
