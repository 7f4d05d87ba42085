#pragma once
// Global hot keys on X11: each combination is grabbed on the root window of
// Qt's own X connection (with Caps Lock and Num Lock variants), and the
// presses are read from that connection's events. A grab the server refuses
// (another client holds the keys) or a key this keyboard lacks is reported
// as taken.

#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/hotkeys/Hotkeys.h"

struct xcb_connection_t;
struct _XCBKeySymbols;

namespace bexo {

class X11Hotkeys final : public Hotkeys, public QAbstractNativeEventFilter {
public:
    // None unless the app runs on the X11 platform.
    static std::unique_ptr<X11Hotkeys> create();
    ~X11Hotkeys() override;

    bool registerKey(HotkeyAction action, const HotkeyCombo& combo) override;
    void unregisterKey(HotkeyAction action) override;
    bool probe(const HotkeyCombo& combo) override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // The X keysym of a stored key code; 0 for a key with none.
    static std::uint32_t keysym(std::uint32_t keyCode);
    // The X modifier mask of a stored modifier mask.
    static std::uint16_t xModifiers(std::uint32_t modifiers);

    // A key held down repeats as a release and a press of the same key at
    // the same server time: that press is no new press of the hot key, or
    // holding the keys a moment too long would open and close the popover.
    struct ReleasedKey {
        std::uint8_t keycode = 0;
        std::uint32_t time = 0;
    };
    static bool isRepeat(std::uint8_t keycode, std::uint32_t time, const std::optional<ReleasedKey>& last)
    {
        return last && last->keycode == keycode && last->time == time;
    }

private:
    struct Grab {
        std::uint8_t keycode = 0;
        std::uint16_t modifiers = 0;
    };

    X11Hotkeys(xcb_connection_t* connection, std::uint32_t root);
    std::optional<Grab> grabFor(const HotkeyCombo& combo) const;
    bool grab(const Grab& grab);
    void ungrab(const Grab& grab);
    std::vector<std::uint16_t> lockVariants() const;

    xcb_connection_t* connection_;
    std::uint32_t root_;
    _XCBKeySymbols* symbols_ = nullptr; // xcb_key_symbols_t
    std::uint16_t numLock_ = 0;
    std::map<HotkeyAction, Grab> grabs_;
    std::optional<ReleasedKey> lastRelease_;
};

} // namespace bexo
