#pragma once
// What registers a global hot key with the desktop. The X11 registrar grabs
// the key on the root window; the memory one stands in for tests and for
// desktops that offer neither X grabs nor the portal.

#include <functional>
#include <map>
#include <set>

#include "app/hotkeys/HotkeyAction.h"
#include "app/hotkeys/HotkeyCombo.h"

namespace bexo {

class Hotkeys {
public:
    virtual ~Hotkeys() = default;
    // False when the desktop refuses the combination (another app holds it,
    // or the key has no place on this keyboard).
    virtual bool registerKey(HotkeyAction action, const HotkeyCombo& combo) = 0;
    virtual void unregisterKey(HotkeyAction action) = 0;
    // Whether the combination could be registered now; leaves nothing held.
    virtual bool probe(const HotkeyCombo& combo) = 0;
    // Told, on the main queue, of a press of a registered action.
    std::function<void(HotkeyAction)> onPressed;
    // Told, on the main queue, when the desktop turns down later what
    // registerKey took (a registrar whose desktop answers afterwards).
    std::function<void(const std::set<HotkeyAction>&)> onRefused;
};

// Holds combinations in memory; those in `heldElsewhere` are refused.
class MemoryHotkeys final : public Hotkeys {
public:
    bool registerKey(HotkeyAction action, const HotkeyCombo& combo) override
    {
        if (heldElsewhere.count(combo)) return false;
        registered[action] = combo;
        return true;
    }
    void unregisterKey(HotkeyAction action) override { registered.erase(action); }
    bool probe(const HotkeyCombo& combo) override { return !heldElsewhere.count(combo); }

    void press(HotkeyAction action)
    {
        if (registered.count(action) && onPressed) onPressed(action);
    }

    std::map<HotkeyAction, HotkeyCombo> registered;
    std::set<HotkeyCombo> heldElsewhere;
};

// Refuses everything: where no registrar answers, every action is taken
// rather than silently doing nothing.
class UnavailableHotkeys final : public Hotkeys {
public:
    bool registerKey(HotkeyAction, const HotkeyCombo&) override { return false; }
    void unregisterKey(HotkeyAction) override { }
    bool probe(const HotkeyCombo&) override { return false; }
};

} // namespace bexo
