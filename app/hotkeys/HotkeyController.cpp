/*
 * Connects the stored hot-key choices to the desktop's key registration and turns key presses into
 * app actions. combo reads the effective choice, registerAll registers those choices, and save
 * checks and stores a new one without registering it, so a change takes effect at the next
 * registerAll. registered_ holds what is currently registered, refused_ the actions whose last
 * save was turned down, and taken_ the published set of actions in trouble. Presses arrive through
 * onPressed and end in perform, while refusals that come after registration go to refusedLater.
 */
#include "app/hotkeys/HotkeyController.h"

#include <algorithm>

#include "app/services/AppNotificationCenter.h"
#include "core/foundation/Log.h"
#include "platform/Preferences.h"

namespace bexo {

namespace {

const Log kLog("hotkeys");

const char* actionName(HotkeyAction action)
{
    switch (action) {
    case HotkeyAction::open:
        return "open";
    case HotkeyAction::toggle:
        return "toggle";
    case HotkeyAction::stopAlarm:
        return "stopAlarm";
    case HotkeyAction::pomodoro:
        return "pomodoro";
    case HotkeyAction::dictate:
        return "dictate";
    case HotkeyAction::keepAwake:
        return "keepAwake";
    }
    return "";
}

constexpr std::uint32_t kControlAlt = HotkeyCombo::control | HotkeyCombo::alt;

} // namespace

HotkeyController::HotkeyController(Preferences& defaults, Hotkeys& keys, AppNotificationCenter& notifications)
    : defaults_(defaults)
    , keys_(keys)
    , notifications_(notifications)
{
    // Both handlers capture this, so the controller must stay at one address while they are set.
    keys_.onPressed = [this](HotkeyAction action) { perform(HotkeyActions::rawValue(action)); };
    keys_.onRefused = [this](const std::set<HotkeyAction>& refused) { refusedLater(refused); };
}

HotkeyController::~HotkeyController()
{
    // The handlers go first so that nothing can call into the controller while it unregisters its
    // keys and is destroyed. keys_ must still be alive here.
    keys_.onPressed = nullptr;
    keys_.onRefused = nullptr;
    unregisterRefs();
}

std::optional<HotkeyCombo> HotkeyController::defaultCombo(HotkeyAction action)
{
    switch (action) {
    case HotkeyAction::open:
        return HotkeyCombo { 17, kControlAlt };
    case HotkeyAction::toggle:
        return HotkeyCombo { 35, kControlAlt };
    case HotkeyAction::stopAlarm:
        return HotkeyCombo { 47, kControlAlt };
    case HotkeyAction::pomodoro:
        return std::nullopt;
    case HotkeyAction::dictate:
        return HotkeyCombo { 9, kControlAlt };
    case HotkeyAction::keepAwake:
        return HotkeyCombo { 40, kControlAlt };
    }
    return std::nullopt;
}

// Matches the exact key and mask: Space with Ctrl+Alt is reserved, but Space with Ctrl+Shift is
// not.
bool HotkeyController::reserved(const HotkeyCombo& combo)
{
    using C = HotkeyCombo;
    static const HotkeyCombo table[] = {
        { 49, C::super }, { 49, C::super | C::alt }, { 49, C::control }, { 49, C::control | C::alt },
        { 48, C::super }, { 50, C::super }, { 12, C::super }, { 13, C::super }, { 4, C::super },
        { 46, C::super }, { 126, C::control }, { 125, C::control }, { 123, C::control }, { 124, C::control },
        { 20, C::shift | C::super }, { 21, C::shift | C::super }, { 23, C::shift | C::super },
    };
    return std::find(std::begin(table), std::end(table), combo) != std::end(table);
}

// Nothing stored means the default, and "off" means the user wants no key. Stored text that cannot
// be parsed also gives no key rather than the default.
std::optional<HotkeyCombo> HotkeyController::combo(HotkeyAction action) const
{
    const auto stored = defaults_.text(HotkeyActions::preferencesKey(action));
    if (!stored) return defaultCombo(action);
    if (*stored == "off") return std::nullopt;
    return HotkeyCombo::fromStoredText(*stored);
}

void HotkeyController::unregisterRefs()
{
    for (HotkeyAction action : registered_) keys_.unregisterKey(action);
    registered_.clear();
}

void HotkeyController::registerAll()
{
    // Old registrations are released first, so two actions can swap combinations without blocking
    // each other. While suspended, the keys stay released and the published state is left as it
    // was.
    unregisterRefs();
    if (suspended_) return;
    // Starting from refused_ keeps an action marked as taken after a refused save, even though its
    // earlier combination may register without trouble.
    std::set<HotkeyAction> failures = refused_;
    for (HotkeyAction action : HotkeyActions::all) {
        const auto current = combo(action);
        if (!current) continue;
        if (keys_.registerKey(action, *current))
            registered_.insert(action);
        else
            failures.insert(action);
    }
    for (HotkeyAction action : failures) kLog.info(std::string("hotkey taken ") + actionName(action));
    taken_.set(std::move(failures));
    // Raised even if the taken set is unchanged, because the combinations themselves may differ.
    revision_.set(revision_.get() + 1);
}

void HotkeyController::refusedLater(const std::set<HotkeyAction>& refused)
{
    // Shown as taken, like a key another app holds; the next registration
    // asks the desktop again.
    std::set<HotkeyAction> taken = taken_.get();
    for (HotkeyAction action : refused) {
        // Skips actions that are no longer registered. Erasing also keeps unregisterRefs from
        // later releasing a key the desktop did not grant.
        if (!registered_.erase(action)) continue;
        kLog.error(std::string("hotkey refused by the desktop ") + actionName(action));
        taken.insert(action);
    }
    if (taken == taken_.get()) return;
    taken_.set(std::move(taken));
    revision_.set(revision_.get() + 1);
}

// Compares effective combinations, defaults included: Ctrl+Alt+T is a duplicate for dictate as
// long as open has nothing stored.
bool HotkeyController::duplicate(const HotkeyCombo& candidate, HotkeyAction except) const
{
    return std::any_of(HotkeyActions::all.begin(), HotkeyActions::all.end(),
        [&](HotkeyAction other) { return other != except && combo(other) == candidate; });
}

bool HotkeyController::save(HotkeyAction action, const std::optional<HotkeyCombo>& candidate)
{
    const std::string_view key = HotkeyActions::preferencesKey(action);
    if (!candidate) {
        defaults_.setText(key, "off");
        refused_.erase(action);
        return true;
    }
    // The probe must not find our own registration of the same keys in the way.
    const bool probed = !reserved(*candidate) && !duplicate(*candidate, action) && [&] {
        if (registered_.count(action) && combo(action) == candidate) return true;
        return keys_.probe(*candidate);
    }();
    if (!probed) {
        // The stored preference stays untouched, so the previous combination remains in force. The
        // mark lasts until a later save for this action is accepted or turns it off.
        refused_.insert(action);
        // Shown at once: a recording goes on after a refusal.
        if (!taken_.get().contains(action)) {
            std::set<HotkeyAction> taken = taken_.get();
            taken.insert(action);
            taken_.set(std::move(taken));
        }
        return false;
    }
    defaults_.setText(key, candidate->storedText());
    refused_.erase(action);
    return true;
}

void HotkeyController::postHotkey(std::string_view name, HotkeyAction action)
{
    notifications_.post(name, Json { { "action", HotkeyActions::rawValue(action) } });
}

void HotkeyController::perform(std::uint32_t id)
{
    // Numbers that match no action are dropped here, before anything is logged or posted.
    const auto action = HotkeyActions::fromRawValue(id);
    if (!action) return;
    kLog.info(std::string("hotkey pressed ") + actionName(*action));
    switch (*action) {
    case HotkeyAction::open:
        onOpen();
        return;
    case HotkeyAction::toggle:
    case HotkeyAction::stopAlarm:
    case HotkeyAction::pomodoro:
        // The announcement goes out before the callback and its counterpart after it, so listeners
        // can act on both sides of the change.
        postHotkey(AppNotificationNames::shortcutWillPerform, *action);
        if (*action == HotkeyAction::toggle) onToggleTimer();
        if (*action == HotkeyAction::stopAlarm) onStopAlarm();
        if (*action == HotkeyAction::pomodoro) onPomodoro();
        postHotkey(AppNotificationNames::shortcutDidPerform, *action);
        return;
    case HotkeyAction::dictate:
        postHotkey(AppNotificationNames::shortcutWillPerform, *action);
        onDictate();
        return;
    case HotkeyAction::keepAwake:
        notifications_.post(AppNotificationNames::toggleKeepAwake);
        return;
    }
}

std::string HotkeyController::symbols(HotkeyAction action) const
{
    const auto current = combo(action);
    // An action without a combination gives empty text.
    return current ? current->symbols() : std::string();
}

} // namespace bexo
