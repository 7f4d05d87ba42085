/*
 * Turns a hot-key notification into spoken and shown feedback by comparing the focused slot before
 * and after the action. willPerform takes the first picture, didPerform matches it to the same
 * action and schedules deliver, which takes the second. The dictate key skips this path and only
 * opens a timed window.
 */
#include "app/model/HotkeyFeedback.h"

#include <cmath>

#include "app/model/HotkeyTexts.h"
#include "core/foundation/Json.h"

namespace bexo {

namespace {

constexpr double kDictateWindowSeconds = 5;

} // namespace

HotkeyFeedback::HotkeyFeedback(Services services)
    : services_(std::move(services))
{
}

HotkeyFeedback::~HotkeyFeedback()
{
    shutDown();
}

std::optional<HotkeyAction> HotkeyFeedback::actionFrom(const AppNotification& notification)
{
    const Json* raw = findKey(notification.userInfo, "action");
    if (!raw || !raw->is_number()) return std::nullopt;
    if (raw->is_number_unsigned()) return HotkeyActions::fromRawValue(raw->get<std::uint64_t>());
    if (raw->is_number_integer()) {
        const auto value = raw->get<std::int64_t>();
        return value < 0 ? std::nullopt : HotkeyActions::fromRawValue(static_cast<std::uint64_t>(value));
    }
    const double value = raw->get<double>();
    // The negated comparison also turns away NaN, and the upper bound stops infinity before the
    // cast. So 3.0 is read as 3, while 2.5 gives none.
    if (!(value >= 0) || value != std::floor(value) || value > 4294967295.0) return std::nullopt;
    return HotkeyActions::fromRawValue(static_cast<std::uint64_t>(value));
}

void HotkeyFeedback::willPerform(const AppNotification& notification)
{
    const auto action = actionFrom(notification);
    if (!action) return;
    if (*action == HotkeyAction::dictate) {
        armDictate();
        return;
    }
    action_ = action;
    shot_ = services_.captureSlot();
}

void HotkeyFeedback::didPerform(const AppNotification& notification)
{
    const auto action = actionFrom(notification);
    // A notification for another action leaves the pending capture untouched.
    if (!action || action != action_ || !shot_) return;
    const HotkeySlotSnapshot before = *shot_;
    action_.reset();
    shot_.reset();
    // The action's own changes settle first.
    std::weak_ptr<bool> alive = alive_;
    services_.scheduler.after(0, [this, alive, action = *action, before] {
        if (alive.lock()) deliver(action, before, false);
    });
}

void HotkeyFeedback::deliver(HotkeyAction action, const HotkeySlotSnapshot& before, bool waited)
{
    // The wait is one turn at most: the second call passes true and speaks even if the break
    // screen is still up.
    if (!waited && services_.breakScreenVisible()) {
        std::weak_ptr<bool> alive = alive_;
        services_.scheduler.after(0, [this, alive, action, before] {
            if (alive.lock()) deliver(action, before, true);
        });
        return;
    }
    const auto feedback = HotkeyTexts::copy(action, before, services_.captureSlot(), services_.workMinutes.get());
    if (!feedback) return;
    services_.announce(feedback->spoken());
    services_.toast(feedback->title, feedback->detail);
}

void HotkeyFeedback::armDictate()
{
    // A new press drops the old expiry, so the window runs its full length from the latest press.
    clearDictate();
    dictateKeyAt_ = services_.clock.now();
    // The work goes with this object: its ScheduledWork cancels it.
    dictateKeyExpiry_.after(services_.scheduler, kDictateWindowSeconds, [this] {
        // The work is already running here, so it is forgotten before clearDictate reaches its
        // cancel.
        dictateKeyExpiry_.forget();
        clearDictate();
    });
}

bool HotkeyFeedback::consumeDictate()
{
    // One window answers true once; asking again gives false until the key is pressed anew.
    if (!dictateKeyAt_) return false;
    clearDictate();
    return true;
}

void HotkeyFeedback::clearDictate()
{
    dictateKeyAt_.reset();
    dictateKeyExpiry_.cancel();
}

} // namespace bexo
