/*
 * Checks the stored and shown forms of a key combination, then how the controller registers,
 * refuses, suspends and performs hotkeys. The rig joins a controller to in-memory preferences, a
 * fake registrar and a notification center, so a test can act from either end: save through the
 * controller, write raw text into the preferences, or press and refuse keys at the registrar. The
 * rig registers nothing itself, so a test that needs live keys calls registerAll first.
 * Notifications land in one list, in the order they were posted.
 */
#include <gtest/gtest.h>

#include "app/hotkeys/HotkeyController.h"
#include "app/services/AppNotificationCenter.h"
#include "platform/memory/InMemoryPreferences.h"

using namespace bexo;

namespace {

// Member order matters: the controller is built from the three members above it, so they must
// exist before it and outlive it. The subscriptions come after the posted list and are therefore
// destroyed before the vector their callbacks append to.
struct HotkeyRig {
    InMemoryPreferences defaults;
    MemoryHotkeys keys;
    AppNotificationCenter notifications;
    HotkeyController controller { defaults, keys, notifications };
    std::vector<std::pair<std::string, Json>> posted;
    std::vector<Subscription> watches;

    HotkeyRig()
    {
        // The callbacks capture the rig's address, so a rig must not be copied or moved once
        // built.
        for (auto name : { AppNotificationNames::shortcutWillPerform, AppNotificationNames::shortcutDidPerform,
                 AppNotificationNames::toggleKeepAwake })
            watches.push_back(notifications.observe(name, [this](const AppNotification& n) {
                posted.emplace_back(n.name, n.userInfo);
            }));
    }
};

// 4096 for Control plus 2048 for Alt gives 6144, the mask seen in the stored texts.
constexpr std::uint32_t kControlAlt = HotkeyCombo::control | HotkeyCombo::alt;

} // namespace

TEST(HotkeyCombo, GlyphsWordsAndStoredText)
{
    EXPECT_EQ(HotkeyCombo::ansi().size(), 47u);
    EXPECT_EQ(HotkeyCombo::specials().size(), 22u);
    // A code with no known glyph falls back to its number.
    EXPECT_EQ(HotkeyCombo::glyph(999), "Key 999");
    EXPECT_EQ(HotkeyCombo::glyph(17), "T");
    EXPECT_EQ(HotkeyCombo::glyph(49), "Space");
    EXPECT_EQ(HotkeyCombo::glyph(111), "F12");
    EXPECT_EQ(HotkeyCombo::spokenKey(47), "Period");
    EXPECT_EQ(HotkeyCombo::spokenKey(50), "Grave");
    EXPECT_EQ(HotkeyCombo::spokenKey(125), "Down Arrow");
    // 0x1B00 is 0x1000 + 0x800 + 0x200 + 0x100, all four modifiers. 0x1900 lacks the 0x200 of
    // Shift. Names come out in a fixed order, not in the order of the bits' use.
    EXPECT_EQ(HotkeyCombo::modifierNames(0x1B00), (std::vector<std::string> { "Ctrl", "Alt", "Shift", "Super" }));
    EXPECT_EQ(HotkeyCombo::modifierWords(0x1900), (std::vector<std::string> { "Control", "Alt", "Super" }));
    EXPECT_EQ(HotkeyCombo::storedMask({ .control = true, .alt = true }), 6144u);
    EXPECT_EQ(HotkeyCombo::storedMask({ .shift = true, .super = true }), 0x300u);
    EXPECT_EQ((HotkeyCombo { 17, 6144 }).storedText(), "17,6144");
    // Empty pieces between commas are skipped, so this text still has exactly two fields.
    EXPECT_EQ(HotkeyCombo::fromStoredText(",17,,6144,"), (HotkeyCombo { 17, 6144 }));
    // In turn: one field, a field that is no number, three fields, a negative number, 2^32 (one
    // more than 32 bits hold), and no field at all.
    for (const char* bad : { "12", "12,a", "1,2,3", "-1,5", "4294967296,1", "" })
        EXPECT_FALSE(HotkeyCombo::fromStoredText(bad)) << bad;
}

// Combinations read as the Linux desktop writes them; the stored codes stay.
TEST(HotkeyCombo, ShowsTheCombinationAsTheDesktopWritesIt)
{
    const struct {
        HotkeyCombo combo;
        const char* shown;
    } cases[] = {
        { { 17, 6144 }, "Ctrl+Alt+T" },
        { { 49, HotkeyCombo::super }, "Super+Space" },
        { { 2, HotkeyCombo::shift | HotkeyCombo::super }, "Shift+Super+D" },
        { { 36, HotkeyCombo::control }, "Ctrl+Return" },
        { { 53, 0 }, "Esc" },
        { { 51, HotkeyCombo::alt }, "Alt+Backspace" },
        { { 126, 0x1B00 }, "Ctrl+Alt+Shift+Super+Up" },
        { { 111, HotkeyCombo::control }, "Ctrl+F12" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.combo.symbols(), c.shown) << c.combo.storedText();
        // What is written must read back as the same combination, including one with no modifiers
        // such as "53,0".
        EXPECT_EQ(HotkeyCombo::fromStoredText(c.combo.storedText()), c.combo);
    }
}

TEST(HotkeyController, FreshPreferencesRegisterFiveKeys)
{
    HotkeyRig rig;
    rig.controller.registerAll();
    EXPECT_EQ(rig.keys.registered.size(), 5u);
    // Pomodoro has no default combination, so of the actions it is the one left out until the user
    // sets it.
    EXPECT_FALSE(rig.keys.registered.count(HotkeyAction::pomodoro));
    EXPECT_EQ(rig.keys.registered.at(HotkeyAction::open), (HotkeyCombo { 17, kControlAlt }));
    EXPECT_EQ(rig.controller.revision(), 1);
    EXPECT_TRUE(rig.controller.taken().empty());
    EXPECT_EQ(rig.controller.symbols(HotkeyAction::keepAwake), "Ctrl+Alt+K");
}

TEST(HotkeyController, SavingRefusesReservedDuplicateAndHeldCombinations)
{
    HotkeyRig rig;
    EXPECT_FALSE(rig.controller.save(HotkeyAction::toggle, HotkeyCombo { 49, HotkeyCombo::super }));
    EXPECT_FALSE(rig.controller.save(HotkeyAction::toggle, HotkeyCombo { 17, kControlAlt })); // open's default
    // Makes the registrar turn this combination down, as if another program owned it. Unlike the
    // two refusals above, this one cannot be found from the controller's own data.
    rig.keys.heldElsewhere.insert(HotkeyCombo { 2, kControlAlt });
    EXPECT_FALSE(rig.controller.save(HotkeyAction::pomodoro, HotkeyCombo { 2, kControlAlt }));
    rig.controller.registerAll();
    // The refused saves stored nothing, yet their marks outlast a new registration: toggle still
    // has its old keys and pomodoro still has none, and both show as taken. The successful saves
    // below remove the marks.
    EXPECT_EQ(rig.controller.taken(), (std::set<HotkeyAction> { HotkeyAction::toggle, HotkeyAction::pomodoro }));

    EXPECT_TRUE(rig.controller.save(HotkeyAction::pomodoro, HotkeyCombo { 35, HotkeyCombo::control }));
    EXPECT_EQ(rig.defaults.text("vesk.hotkeyPomodoro"), "35,4096");
    EXPECT_TRUE(rig.controller.save(HotkeyAction::toggle, std::nullopt));
    // Clearing writes "off" instead of leaving the entry out, because an action without an entry
    // gets its default combination back.
    EXPECT_EQ(rig.defaults.text("vesk.hotkeyToggle"), "off");
    EXPECT_FALSE(rig.controller.combo(HotkeyAction::toggle));
    rig.controller.registerAll();
    EXPECT_TRUE(rig.controller.taken().empty());
    EXPECT_FALSE(rig.keys.registered.count(HotkeyAction::toggle));

    rig.defaults.setText("vesk.hotkeyOpen", "12,a"); // unreadable: off, not the default
    EXPECT_FALSE(rig.controller.combo(HotkeyAction::open));
}

TEST(HotkeyController, HeldKeysAreTakenAndSuspensionLeavesNothingRegistered)
{
    HotkeyRig rig;
    rig.keys.heldElsewhere.insert(HotkeyCombo { 17, kControlAlt });
    rig.controller.registerAll();
    EXPECT_EQ(rig.controller.taken(), std::set<HotkeyAction> { HotkeyAction::open });
    rig.controller.setSuspended(true);
    // Registering while suspended must do nothing: no key goes live, the taken set stays as it
    // was, and the revision stays at 1.
    rig.controller.registerAll();
    EXPECT_TRUE(rig.keys.registered.empty());
    EXPECT_EQ(rig.controller.taken(), std::set<HotkeyAction> { HotkeyAction::open });
    EXPECT_EQ(rig.controller.revision(), 1);
}

TEST(HotkeyController, KeysTheDesktopTurnsDownLaterShowAsTakenUntilAskedAgain)
{
    HotkeyRig rig;
    rig.controller.registerAll();
    ASSERT_TRUE(rig.controller.taken().empty());
    const int before = rig.controller.revision();

    // The registrar took them at first, then its desktop said no.
    rig.keys.onRefused({ HotkeyAction::open, HotkeyAction::stopAlarm });
    EXPECT_EQ(rig.controller.taken(), (std::set<HotkeyAction> { HotkeyAction::open, HotkeyAction::stopAlarm }));
    // One refusal naming two actions counts as one revision, not two.
    EXPECT_EQ(rig.controller.revision(), before + 1);
    // A refusal of what is no longer registered changes nothing.
    rig.keys.onRefused({ HotkeyAction::open });
    EXPECT_EQ(rig.controller.revision(), before + 1);

    // The next registration asks again; this time the desktop takes them.
    rig.controller.registerAll();
    EXPECT_TRUE(rig.controller.taken().empty());
    EXPECT_TRUE(rig.keys.registered.contains(HotkeyAction::open));
}

// The notifications differ by action. Keep-awake posts just its own toggle, dictate posts the
// "will" notification without a "did", toggle posts both, and open posts neither.
TEST(HotkeyController, PerformPostsAroundEachAction)
{
    HotkeyRig rig;
    std::vector<std::string> calls;
    rig.controller.onOpen = [&] { calls.push_back("open"); };
    rig.controller.onToggleTimer = [&] { calls.push_back("toggle"); };
    rig.controller.onDictate = [&] { calls.push_back("dictate"); };
    rig.controller.registerAll();

    rig.keys.press(HotkeyAction::keepAwake);
    ASSERT_EQ(rig.posted.size(), 1u);
    EXPECT_EQ(rig.posted[0].first, "vesk.toggleKeepAwake");
    rig.posted.clear();

    rig.keys.press(HotkeyAction::dictate);
    ASSERT_EQ(rig.posted.size(), 1u);
    EXPECT_EQ(rig.posted[0].first, "vesk.shortcutWillPerform");
    // The payload carries the action as its number, the same numbering perform takes.
    EXPECT_EQ(rig.posted[0].second["action"], 5);
    rig.posted.clear();

    rig.controller.perform(2);
    ASSERT_EQ(rig.posted.size(), 2u);
    EXPECT_EQ(rig.posted[1].first, "vesk.shortcutDidPerform");
    rig.posted.clear();
    // 1 runs the open handler silently. 0 and 7 leave no trace, neither a notification nor a call,
    // so the list below ends with "open".
    rig.controller.perform(1);
    rig.controller.perform(0);
    rig.controller.perform(7);
    EXPECT_TRUE(rig.posted.empty());
    EXPECT_EQ(calls, (std::vector<std::string> { "dictate", "toggle", "open" }));
}
