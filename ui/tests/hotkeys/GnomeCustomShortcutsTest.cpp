#include "ui/hotkeys/GnomeCustomShortcuts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace bexo {
namespace {

// GIO is loaded on the first question, not linked: where GNOME's schemas
// are installed the entries go in and out again through it. GSettings'
// in-memory store, so nothing reaches the user's settings.
TEST(GnomeCustomShortcutsTest, GioIsLoadedOnFirstUseAndTheEntriesGoInAndOut)
{
    setenv("GSETTINGS_BACKEND", "memory", 1);
    if (!std::filesystem::exists("/usr/share/glib-2.0/schemas/org.gnome.settings-daemon.plugins.media-keys.gschema.xml"))
        GTEST_SKIP() << "GNOME's media-keys schema is not installed";
    ASSERT_TRUE(GnomeCustomShortcuts::available());
    EXPECT_FALSE(GnomeCustomShortcuts::added());
    ASSERT_TRUE(GnomeCustomShortcuts::add(
        { { HotkeyAction::open, "Open Bexo", "bexo open", "<Control><Alt>b" } }));
    EXPECT_TRUE(GnomeCustomShortcuts::added());
    ASSERT_TRUE(GnomeCustomShortcuts::remove());
    EXPECT_FALSE(GnomeCustomShortcuts::added());
}

} // namespace
} // namespace bexo
