#pragma once
// What the notch controller asks of the panel that hosts the notch views
// and of the card content inside it. The panel is made on first use and
// kept; hiding only orders it out. Desktop space.

#include <optional>

#include "app/devices/notch/NotchGeometry.h"
#include "core/foundation/Uuid.h"

namespace bexo {

class NotchPanelHost {
public:
    virtual ~NotchPanelHost() = default;

    // Makes the panel on first use, brings the card up to date for that
    // timer (which may change the body height) and sizes and places it.
    virtual void ensureWindow(const NotchGeometry& geometry, const Uuid& slotID, bool done) = 0;
    // Rebuilds the card content when what it is built from changed.
    virtual void updateCard(const Uuid& slotID, bool done) = 0;
    // The height the open card's body needs (220 until first measured).
    virtual double openBodyHeight() const = 0;
    // Forgets what the card was built from, so the next showing rebuilds it.
    virtual void forgetCard() = 0;
    // Forgets the mascot lines chosen for the ringing timers (a card closed).
    virtual void forgetRemarks() = 0;

    virtual bool exists() const = 0;
    virtual bool visible() const = 0;
    // The panel's frame; absent before it is made.
    virtual std::optional<ScreenRect> frame() const = 0;
    // Ignoring the mouse, fully opaque, in front, without taking focus.
    virtual void orderFront() = 0;
    virtual void orderOut() = 0;
    virtual void setIgnoresMouse(bool ignores) = 0;
};

} // namespace bexo
