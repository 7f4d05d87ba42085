/*
 * Maps stored combinations to X keycodes and modifier masks, grabs them on the root window and
 * turns the matching key events into onPressed. The constructor finds the Num Lock bit first,
 * because grabbing, releasing and event matching all depend on the same value. Each hot key is
 * held as four grabs, one for each state of the two locks, while grabs_ keeps only the plain form.
 * The event filter strips the lock bits from an event before it looks there, and tells a real
 * press from auto-repeat by the last release.
 */
#include "ui/hotkeys/X11Hotkeys.h"

#include <QGuiApplication>

#include <X11/keysym.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>

namespace bexo {

namespace {

// Caps Lock's bit: added to the grabs in lockVariants() and taken out of the event state in the
// filter.
constexpr std::uint16_t kIgnored = XCB_MOD_MASK_LOCK;

} // namespace

// 0 as an answer means no keysym, while 0 as an argument is the A key. Letters map to their
// lower-case keysyms; Shift travels in the modifier mask instead.
std::uint32_t X11Hotkeys::keysym(std::uint32_t keyCode)
{
    static const std::map<std::uint32_t, std::uint32_t> table {
        { 0, XK_a }, { 1, XK_s }, { 2, XK_d }, { 3, XK_f }, { 4, XK_h }, { 5, XK_g }, { 6, XK_z }, { 7, XK_x },
        { 8, XK_c }, { 9, XK_v }, { 11, XK_b }, { 12, XK_q }, { 13, XK_w }, { 14, XK_e }, { 15, XK_r }, { 16, XK_y },
        { 17, XK_t }, { 18, XK_1 }, { 19, XK_2 }, { 20, XK_3 }, { 21, XK_4 }, { 22, XK_6 }, { 23, XK_5 },
        { 24, XK_equal }, { 25, XK_9 }, { 26, XK_7 }, { 27, XK_minus }, { 28, XK_8 }, { 29, XK_0 },
        { 30, XK_bracketright }, { 31, XK_o }, { 32, XK_u }, { 33, XK_bracketleft }, { 34, XK_i }, { 35, XK_p },
        { 37, XK_l }, { 38, XK_j }, { 39, XK_apostrophe }, { 40, XK_k }, { 41, XK_semicolon }, { 42, XK_backslash },
        { 43, XK_comma }, { 44, XK_slash }, { 45, XK_n }, { 46, XK_m }, { 47, XK_period }, { 50, XK_grave },
        { 36, XK_Return }, { 48, XK_Tab }, { 49, XK_space }, { 51, XK_BackSpace }, { 53, XK_Escape },
        { 117, XK_Delete }, { 123, XK_Left }, { 124, XK_Right }, { 125, XK_Down }, { 126, XK_Up }, { 122, XK_F1 },
        { 120, XK_F2 }, { 99, XK_F3 }, { 118, XK_F4 }, { 96, XK_F5 }, { 97, XK_F6 }, { 98, XK_F7 }, { 100, XK_F8 },
        { 101, XK_F9 }, { 109, XK_F10 }, { 103, XK_F11 }, { 111, XK_F12 },
    };
    const auto found = table.find(keyCode);
    return found == table.end() ? 0 : found->second;
}

std::uint16_t X11Hotkeys::xModifiers(std::uint32_t modifiers)
{
    std::uint16_t mask = 0;
    if (modifiers & HotkeyCombo::control) mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & HotkeyCombo::alt) mask |= XCB_MOD_MASK_1;
    if (modifiers & HotkeyCombo::shift) mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & HotkeyCombo::super) mask |= XCB_MOD_MASK_4;
    return mask;
}

std::unique_ptr<X11Hotkeys> X11Hotkeys::create()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return nullptr;
    xcb_connection_t* connection = x11->connection();
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    if (!screen) return nullptr;
    std::unique_ptr<X11Hotkeys> keys(new X11Hotkeys(connection, screen->root));
    // The application keeps a bare pointer to the filter, so the destructor has to take it out
    // again.
    QCoreApplication::instance()->installNativeEventFilter(keys.get());
    return keys;
}

X11Hotkeys::X11Hotkeys(xcb_connection_t* connection, std::uint32_t root)
    : connection_(connection)
    , root_(root)
    , symbols_(xcb_key_symbols_alloc(connection))
{
    // Num Lock's modifier bit is whichever modifier holds its key.
    xcb_keycode_t* numLockCodes = symbols_ ? xcb_key_symbols_get_keycode(symbols_, XK_Num_Lock) : nullptr;
    auto* reply = xcb_get_modifier_mapping_reply(connection_, xcb_get_modifier_mapping(connection_), nullptr);
    if (reply && numLockCodes) {
        // The reply is eight rows of keycodes_per_modifier codes, one row for each modifier bit,
        // with 0 in unused slots. With 4 codes to a row, a Num Lock code at index 17 lies in row
        // 4, which gives 1 << 4 = 16, the Mod2 bit.
        const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(reply);
        for (int modifier = 0; modifier < 8 && !numLock_; ++modifier)
            for (int k = 0; k < reply->keycodes_per_modifier; ++k) {
                const xcb_keycode_t code = codes[modifier * reply->keycodes_per_modifier + k];
                for (const xcb_keycode_t* n = numLockCodes; code && *n; ++n)
                    if (*n == code) numLock_ = static_cast<std::uint16_t>(1u << modifier);
            }
    }
    std::free(reply);
    std::free(numLockCodes);
    // Mod2 is the usual place of Num Lock, taken when the mapping could not be read or holds no
    // such key.
    if (!numLock_) numLock_ = XCB_MOD_MASK_2;
}

X11Hotkeys::~X11Hotkeys()
{
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
    for (const auto& [action, g] : grabs_) ungrab(g);
    xcb_flush(connection_);
    if (symbols_) xcb_key_symbols_free(symbols_);
}

// X matches a grab's modifiers exactly, so a grab for Ctrl alone would miss Ctrl with Num Lock on.
// With Num Lock at 16 and Caps Lock at 2 the extra bits are 0, 2, 16 and 18.
std::vector<std::uint16_t> X11Hotkeys::lockVariants() const
{
    return { 0, kIgnored, numLock_, static_cast<std::uint16_t>(kIgnored | numLock_) };
}

std::optional<X11Hotkeys::Grab> X11Hotkeys::grabFor(const HotkeyCombo& combo) const
{
    const std::uint32_t sym = keysym(combo.keyCode);
    if (!sym || !symbols_) return std::nullopt;
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols_, sym);
    if (!codes) return std::nullopt;
    // Only the first keycode that yields the keysym is used. The array belongs to the caller and
    // is freed once that code is copied.
    const xcb_keycode_t code = codes[0];
    std::free(codes);
    if (code == XCB_NO_SYMBOL) return std::nullopt;
    return Grab { code, xModifiers(combo.modifiers) };
}

// All four requests go out before the first answer is awaited, which saves a round trip for each.
// If one is refused, the others are released too, so a hot key is held in every lock state or not
// at all.
bool X11Hotkeys::grab(const Grab& g)
{
    std::vector<xcb_void_cookie_t> cookies;
    for (std::uint16_t variant : lockVariants())
        cookies.push_back(xcb_grab_key_checked(connection_, 1, root_, static_cast<std::uint16_t>(g.modifiers | variant),
            g.keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    bool granted = true;
    for (const auto& cookie : cookies)
        if (xcb_generic_error_t* error = xcb_request_check(connection_, cookie)) {
            granted = false;
            std::free(error);
        }
    if (!granted) ungrab(g);
    return granted;
}

void X11Hotkeys::ungrab(const Grab& g)
{
    for (std::uint16_t variant : lockVariants())
        xcb_ungrab_key(connection_, g.keycode, root_, static_cast<std::uint16_t>(g.modifiers | variant));
    // Ungrabbing waits for no answer, so without the flush the requests could stay in the output
    // buffer and the keys stay held.
    xcb_flush(connection_);
}

bool X11Hotkeys::registerKey(HotkeyAction action, const HotkeyCombo& combo)
{
    // The action's earlier grab goes first; overwriting its entry in grabs_ would leave the old
    // keys held with nothing to release them. If the new grab then fails, the action has no hot
    // key.
    unregisterKey(action);
    const auto g = grabFor(combo);
    if (!g || !grab(*g)) return false;
    grabs_[action] = *g;
    return true;
}

void X11Hotkeys::unregisterKey(HotkeyAction action)
{
    const auto found = grabs_.find(action);
    if (found == grabs_.end()) return;
    ungrab(found->second);
    grabs_.erase(found);
}

bool X11Hotkeys::probe(const HotkeyCombo& combo)
{
    const auto g = grabFor(combo);
    if (!g || !grab(*g)) return false;
    ungrab(*g);
    return true;
}

bool X11Hotkeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t" || !message) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks events sent by another client and is no part of the type.
    const int type = event->response_type & ~0x80;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) return false;
    // Press and release events share one layout.
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    if (key->root != root_ || key->event != root_) return false;
    // 0xFF keeps the eight modifier bits and drops the mouse buttons and keyboard group above
    // them. With Num Lock at 16, Ctrl+Alt pressed with both locks on arrives as 4 + 8 + 2 + 16 =
    // 30 and is compared as 12.
    const std::uint16_t state = key->state & ~(kIgnored | numLock_) & 0xFF;
    for (const auto& [action, g] : grabs_)
        if (g.keycode == key->detail && g.modifiers == state) {
            if (type == XCB_KEY_RELEASE) {
                // A release at time 5000 followed by a press of the same key at 5000 is
                // auto-repeat and ignored; a press at 5040 counts.
                lastRelease_ = ReleasedKey { key->detail, key->time };
            } else if (!isRepeat(key->detail, key->time, lastRelease_)) {
                if (onPressed) onPressed(action);
            }
            // Releases and repeats of a hot key are consumed as well, so Qt never sees half of a
            // key stroke.
            return true;
        }
    return false;
}

} // namespace bexo
