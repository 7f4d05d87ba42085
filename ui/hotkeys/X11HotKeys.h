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

#include "app/hotkeys/HotKeys.h"

struct xcb_connection_t;
struct _XCBKeySymbols;

namespace bexo {

class X11HotKeys final : public HotKeys, public QAbstractNativeEventFilter {
public:
    // None unless the app runs on the X11 platform.
    static std::unique_ptr<X11HotKeys> create();
    ~X11HotKeys() override;

    bool registerKey(HotkeyAction action, const HotkeyCombo& combo) override;
    void unregisterKey(HotkeyAction action) override;
    bool probe(const HotkeyCombo& combo) override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // The X keysym of a stored key code; 0 for a key with none.
    static std::uint32_t keysym(std::uint32_t keyCode);
    // The X modifier mask of a stored modifier mask.
    static std::uint16_t xModifiers(std::uint32_t modifiers);

private:
    struct Grab {
        std::uint8_t keycode = 0;
        std::uint16_t modifiers = 0;
    };

    X11HotKeys(xcb_connection_t* connection, std::uint32_t root);
    std::optional<Grab> grabFor(const HotkeyCombo& combo) const;
    bool grab(const Grab& grab);
    void ungrab(const Grab& grab);
    std::vector<std::uint16_t> lockVariants() const;

    xcb_connection_t* connection_;
    std::uint32_t root_;
    _XCBKeySymbols* symbols_ = nullptr; // xcb_key_symbols_t
    std::uint16_t numLock_ = 0;
    std::map<HotkeyAction, Grab> grabs_;
};

} // namespace bexo
