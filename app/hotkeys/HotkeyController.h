#pragma once
// The global hot keys: one stored combination per action, registered with
// the desktop through `Hotkeys`, and each press turned into a callback or an
// in-app notification. Created once by the status-item shell and installed
// as the process's glyph source. Main queue only.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "app/hotkeys/Hotkeys.h"
#include "app/hotkeys/HotkeyAction.h"
#include "app/hotkeys/HotkeyCombo.h"
#include "app/hotkeys/HotkeyRoute.h"
#include "app/services/HotkeyGlyphs.h"
#include "core/foundation/Signal.h"

namespace bexo {

class AppNotificationCenter;
class Preferences;

class HotkeyController final : public HotkeyGlyphs {
public:
    HotkeyController(Preferences& defaults, Hotkeys& keys, AppNotificationCenter& notifications);
    ~HotkeyController() override;
    HotkeyController(const HotkeyController&) = delete;
    HotkeyController& operator=(const HotkeyController&) = delete;

    // The default combination of an action (none for Start Pomodoro).
    static std::optional<HotkeyCombo> defaultCombo(HotkeyAction action);
    // Combinations the desktop keeps for itself; never saved.
    static bool reserved(const HotkeyCombo& combo);

    // The stored combination, the default when nothing is stored, none for
    // "off" or an unreadable text.
    std::optional<HotkeyCombo> combo(HotkeyAction action) const;
    void registerAll();
    void unregisterRefs();
    // Stores a combination (none: off); false, and the action taken, when it
    // is reserved, already used by another action or refused by the desktop.
    // Registers nothing: call registerAll() afterwards.
    bool save(HotkeyAction action, const std::optional<HotkeyCombo>& combo);
    void perform(std::uint32_t id);

    std::string symbols(HotkeyAction action) const override;

    // How presses in other apps reach the app here; the Shortcuts page
    // tells the desktop's own commands where none does.
    HotkeyRoute route() const { return route_; }
    void setRoute(HotkeyRoute route) { route_ = route; }

    // While recording a combination the settings page suspends the keys.
    void setSuspended(bool suspended) { suspended_ = suspended; }
    bool suspended() const { return suspended_; }

    const std::set<HotkeyAction>& taken() const { return taken_.get(); }
    int revision() const { return revision_.get(); }
    Signal<int>& revisionChanged() { return revision_.changed; }

    std::function<void()> onOpen = [] {};
    std::function<void()> onToggleTimer = [] {};
    std::function<void()> onStopAlarm = [] {};
    std::function<void()> onPomodoro = [] {};
    std::function<void()> onDictate = [] {};

private:
    bool duplicate(const HotkeyCombo& combo, HotkeyAction except) const;
    void refusedLater(const std::set<HotkeyAction>& refused);
    void postHotkey(std::string_view name, HotkeyAction action);

    Preferences& defaults_;
    Hotkeys& keys_;
    AppNotificationCenter& notifications_;
    Published<std::set<HotkeyAction>> taken_;
    Published<int> revision_ { 0 };
    std::set<HotkeyAction> refused_;
    std::set<HotkeyAction> registered_;
    bool suspended_ = false;
    HotkeyRoute route_ = HotkeyRoute::x11Grabs;
};

} // namespace bexo
