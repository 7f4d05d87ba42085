/*
 * Checks how the program is started at login through a desktop entry in the autostart folder. The
 * first test covers the quoting of the `Exec` line, in both directions; the others drive
 * `XdgAutostartLoginItem` through registering, reading, mending and removing the entry in a
 * temporary folder. Entries are also written by hand, to stand for what a user or a desktop left
 * there, and the item must judge the file as it finds it. `registerItem` and `unregisterItem`
 * return an empty optional on success, so a value means failure.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "FileTestSupport.h"
#include "platform/AtomicFile.h"
#include "platform/XdgPaths.h"
#include "platform/linux/DesktopEntryExec.h"
#include "platform/linux/XdgAutostartLoginItem.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

// Replaces what the file held, so a loop of cases can reuse one path.
void write(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// The newline in the search ties the key to the start of a line, so `TryExec=` does not match. In
// "[Desktop Entry]\nExec=bexo\n" `start` is 15 and `end` 25, so 25 - 15 - 6 = 4 characters are
// taken from 21: "bexo". The second search begins at `start + 1`, or it would find the same
// newline again.
std::string execOf(const std::string& entry)
{
    const auto start = entry.find("\nExec=");
    if (start == std::string::npos) return {};
    const auto end = entry.find('\n', start + 1);
    return entry.substr(start + 6, end - start - 6);
}

} // namespace

TEST(DesktopEntryExec, QuotesWhatTheRulesReserveAndReadsBack)
{
    struct Case {
        std::string program;
        std::string exec;
    };
    // Two layers of escaping meet here. Inside quotes a backslash goes before a quote, backtick,
    // dollar or backslash; then each backslash is doubled, as in any string of a desktop entry. So
    // a quote gets two backslashes before it, and one backslash becomes four. A percent sign is
    // doubled, but does not call for quotes.
    const Case cases[] = {
        { "/usr/bin/bexo", "/usr/bin/bexo" },
        { "/opt/my apps/bexo", "\"/opt/my apps/bexo\"" },
        { "/opt/100%/bexo", "/opt/100%%/bexo" },
        { "/tmp/a b\"c%d$e/bexo", "\"/tmp/a b\\\\\"c%%d\\\\$e/bexo\"" },
        { "/tmp/back\\slash/`tick`", "\"/tmp/back\\\\\\\\slash/\\\\`tick\\\\`\"" },
        { "/tmp/caf\xC3\xA9/bexo", "/tmp/caf\xC3\xA9/bexo" },
    };
    for (const auto& c : cases) {
        const auto exec = desktopentry::execLine(c.program);
        ASSERT_TRUE(exec) << c.program;
        EXPECT_EQ(*exec, c.exec) << c.program;
        // Reading back must give one argument, even where the path holds spaces.
        EXPECT_EQ(desktopentry::execArguments(*exec), std::vector<std::string> { c.program }) << c.program;
    }
    // Nothing can be written for an empty program, for control characters or for bytes that are
    // not UTF-8: in the last one, C3 starts a pair that `(` cannot complete.
    for (const char* refused : { "", "/tmp/new\nline", "/tmp/tab\there", "/tmp/bell\a", "/tmp/\x7F", "/tmp/\xC3(" })
        EXPECT_FALSE(desktopentry::execLine(refused)) << refused;
    // In turn: an open quote, a backslash with nothing after it, a field code, a single percent
    // sign in quotes, and an escape that does not exist.
    for (const char* malformed : { "\"open", "a\\", "%f", "\"a%\"", "\"a\\q\"" })
        EXPECT_FALSE(desktopentry::execArguments(malformed)) << malformed;
    // An escaped space is still a space between arguments.
    EXPECT_EQ(desktopentry::execArguments("a  \"b c\" d\\sx"), (std::vector<std::string> { "a", "b c", "d", "x" }));
}

TEST(XdgAutostartLoginItem, RegisterWritesTheEntryAndUnregisterRemovesIt)
{
    TempFolder home;
    // The folder does not exist yet, so registering has to create it.
    const auto folder = home.path() / "autostart";
    XdgAutostartLoginItem item(folder, "/opt/bexo/bin/bexo");
    EXPECT_FALSE(item.isEnabled());
    EXPECT_FALSE(item.needsApproval());
    EXPECT_EQ(item.unregisterItem(), std::nullopt); // nothing there: nothing to do

    EXPECT_EQ(item.registerItem(), std::nullopt);
    EXPECT_TRUE(item.isEnabled());
    EXPECT_EQ(item.path(), folder / "app.bexo.Bexo.desktop");
    const auto text = readWholeFile(item.path());
    ASSERT_TRUE(text);
    EXPECT_EQ(execOf(*text), "/opt/bexo/bin/bexo");

    EXPECT_EQ(item.unregisterItem(), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(item.path()));
    EXPECT_FALSE(item.isEnabled());
}

TEST(XdgAutostartLoginItem, AnEntrySwitchedOffIsOffAndRegisteringTurnsItOn)
{
    TempFolder home;
    XdgAutostartLoginItem item(home.path(), "/usr/bin/bexo");
    struct Case {
        const char* what;
        std::string text;
        bool enabled;
    };
    const Case cases[] = {
        { "plain", "[Desktop Entry]\nType=Application\nExec=bexo\n", true },
        { "hidden", "[Desktop Entry]\nExec=bexo\nHidden=true\n", false },
        { "hidden false", "[Desktop Entry]\nExec=bexo\nHidden=false\n", true },
        { "gnome switch off", "[Desktop Entry]\nExec=bexo\nX-GNOME-Autostart-enabled=false\n", false },
        { "mate switch off", "[Desktop Entry]\nExec=bexo\nX-MATE-Autostart-enabled = false\n", false },
        { "switch in another group", "[Desktop Entry]\nExec=bexo\n[Desktop Action x]\nHidden=true\n", true },
    };
    for (const auto& c : cases) {
        // The file changes behind the item's back, so `isEnabled` has to read it afresh on each
        // call.
        write(item.path(), c.text);
        EXPECT_EQ(item.isEnabled(), c.enabled) << c.what;
    }
    // The last case left an entry that is on, and registering leaves such an entry alone. It has
    // to be off again for this step to show anything.
    write(item.path(), "[Desktop Entry]\nExec=bexo\nHidden=true\n");
    EXPECT_EQ(item.registerItem(), std::nullopt);
    EXPECT_TRUE(item.isEnabled());
    EXPECT_EQ(execOf(*readWholeFile(item.path())), "/usr/bin/bexo");
}

TEST(XdgAutostartLoginItem, RegisterOnAnEnabledEntryLeavesIt)
{
    TempFolder home;
    XdgAutostartLoginItem item(home.path(), "/usr/bin/bexo");
    // The name and `--quiet` stand for a user's own edits; rewriting the entry would lose them.
    const std::string own = "[Desktop Entry]\nType=Application\nName=Mine\nExec=bexo --quiet\n";
    write(item.path(), own);
    EXPECT_EQ(item.registerItem(), std::nullopt);
    EXPECT_EQ(readWholeFile(item.path()), own);
}

TEST(XdgAutostartLoginItem, APathThatCannotBeWrittenIsRefused)
{
    TempFolder home;
    XdgAutostartLoginItem item(home.path() / "autostart", "/opt/odd\npath/bexo");
    // True means an error was returned here: the line break in the program's path cannot be put in
    // an `Exec` line, and no file is left behind.
    EXPECT_TRUE(item.registerItem());
    EXPECT_FALSE(std::filesystem::exists(item.path()));
    EXPECT_FALSE(item.isEnabled());
}

TEST(XdgAutostartLoginItem, TheEntryPassesTheDesktopFileValidator)
{
    TempFolder home;
    // A space, quotes, a percent sign and a dollar in one path, so the validator sees every kind
    // of escape but the backtick's and the backslash's.
    const std::string program = "/tmp/my \"odd\" 100% $HOME/bexo";
    XdgAutostartLoginItem item(home.path(), program);
    ASSERT_EQ(item.registerItem(), std::nullopt);
    // The output goes to a file, so a failure can show what the validator said. The test needs
    // that tool on the machine.
    const std::string command = "desktop-file-validate '" + item.path().string() + "' > '"
        + (home.path() / "validate.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << readWholeFile(home.path() / "validate.txt").value_or("");
    // A remark fails the test even if the exit status is 0. The "?" keeps a missing output file
    // from passing as an empty one.
    EXPECT_EQ(readWholeFile(home.path() / "validate.txt").value_or("?"), "");
    EXPECT_EQ(desktopentry::execArguments(execOf(*readWholeFile(item.path()))), std::vector<std::string> { program });
}

TEST(XdgAutostartLoginItem, TheFolderFollowsXdgConfigHome)
{
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    // Copied at once, because `setenv` may invalidate the text `getenv` points to. Afterwards
    // `saved` only tells whether the variable was set, as an unset one must be removed again and
    // not left empty.
    const std::string keep = saved ? saved : "";
    setenv("XDG_CONFIG_HOME", "/tmp/bexo-config-probe", 1);
    EXPECT_EQ(xdg::autostartDirectory(), std::filesystem::path("/tmp/bexo-config-probe/autostart"));
    setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
    // A relative value is passed over for a default folder, which depends on the machine, so only
    // its last part is compared.
    EXPECT_EQ(xdg::autostartDirectory().filename(), "autostart");
    EXPECT_NE(xdg::autostartDirectory(), std::filesystem::path("relative/ignored/autostart"));
    if (saved)
        setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

namespace {

// An executable file at `path`.
void program(const std::filesystem::path& path)
{
    write(path, "#!/bin/sh\n");
    // A newly written file has no execute permission, and a search of PATH would pass it over.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

} // namespace

TEST(XdgAutostartLoginItem, TheEntryRunsBexoByNameOnlyWhenPathFindsThisSameProgram)
{
    TempFolder root;
    const auto installed = root.path() / "usr" / "bin" / "bexo";
    const auto other = root.path() / "opt" / "bin" / "bexo";
    const auto build = root.path() / "build" / "ui" / "bexo";
    program(installed);
    program(other);
    program(build);
    // Written without the execute permission, unlike the three above.
    write(root.path() / "plain" / "bexo", "not executable");
    std::filesystem::create_directories(root.path() / "link");
    std::filesystem::create_symlink(installed, root.path() / "link" / "bexo");
    const std::string usr = (root.path() / "usr" / "bin").string();
    const std::string opt = (root.path() / "opt" / "bin").string();
    const std::string link = (root.path() / "link").string();
    const std::string plain = (root.path() / "plain").string();
    struct Case {
        std::filesystem::path executable;
        std::string searchPath;
        std::string runs;
    };
    // The bare name is used if the first runnable `bexo` on the path is the same file as
    // `executable`; otherwise the full path is written. With `opt` before `usr` the first one
    // found is `other`, so the installed program is named in full.
    const Case cases[] = {
        { installed, "/nonexistent:" + usr, "bexo" }, // the first bexo on PATH is this one
        { installed, link, "bexo" }, // the same file under another name
        { installed, plain + ":" + usr, "bexo" }, // a bexo that cannot run is passed over
        { installed, opt + ":" + usr, installed.string() }, // a login would start the other one
        { build, usr, build.string() }, // a build tree beside an installed Bexo
        { installed, "", installed.string() },
        { installed, "usr/bin:.", installed.string() }, // relative folders are never searched
    };
    for (const auto& c : cases)
        EXPECT_EQ(XdgAutostartLoginItem::launchProgram(c.executable, c.searchPath), c.runs) << c.searchPath;

    // Here the item is given the bare name itself, and it reaches the `Exec` line unchanged.
    XdgAutostartLoginItem item(root.path() / "autostart", "bexo", usr);
    ASSERT_EQ(item.registerItem(), std::nullopt);
    EXPECT_EQ(execOf(*readWholeFile(item.path())), "bexo");
}

TEST(XdgAutostartLoginItem, AnEntryWhoseProgramIsGoneIsMendedAtStartAndOthersAreLeft)
{
    TempFolder root;
    const auto installed = root.path() / "bin" / "bexo";
    program(installed);
    const std::string searchPath = (root.path() / "bin").string();
    // The two marks are filled in order below, first the `Exec` value, then any extra lines.
    const std::string entry = "[Desktop Entry]\nType=Application\nName=Bexo\nExec=%s\n%s";
    struct Case {
        const char* what;
        std::string exec;
        std::string extra;
        bool mended;
    };
    // An entry is mended if it is on, its `Exec` can be read and the program it names is not
    // found. Failing any of these it stays as it is, so a user's switch or an unreadable line is
    // not overwritten.
    const Case cases[] = {
        { "a removed build", (root.path() / "gone" / "bexo").string(), "", true },
        { "a quoted path that is gone", "\"" + (root.path() / "gone dir" / "bexo").string() + "\"", "", true },
        { "a name no longer on PATH", "bexo-old", "", true },
        { "a program that is still there", installed.string(), "", false },
        { "the name PATH finds", "bexo", "", false },
        { "an entry that is off", (root.path() / "gone" / "bexo").string(), "Hidden=true\n", false },
        { "an entry switched off by GNOME", "/gone/bexo", "X-GNOME-Autostart-enabled=false\n", false },
        { "an Exec that cannot be read", "\"/gone/bexo", "", false },
    };
    for (const auto& c : cases) {
        // A fresh folder for each case, so nothing mended in one is seen by the next.
        TempFolder home;
        XdgAutostartLoginItem item(home.path(), "/opt/new/bexo", searchPath);
        std::string text = entry;
        text.replace(text.find("%s"), 2, c.exec);
        text.replace(text.find("%s"), 2, c.extra);
        write(item.path(), text);
        EXPECT_EQ(item.mendIfStale(), c.mended) << c.what;
        const std::string now = *readWholeFile(item.path());
        if (c.mended) {
            // Mending writes the whole entry anew, the same text registering would use for this
            // program, and not just its `Exec` line.
            EXPECT_EQ(now, *XdgAutostartLoginItem::entryText("/opt/new/bexo")) << c.what;
            EXPECT_TRUE(item.isEnabled()) << c.what;
        } else {
            EXPECT_EQ(now, text) << c.what;
        }
    }
    // With no entry there is nothing to mend, and none is created: mending must not turn on a
    // login start nobody asked for.
    TempFolder empty;
    XdgAutostartLoginItem none(empty.path() / "autostart", "/opt/new/bexo", searchPath);
    EXPECT_FALSE(none.mendIfStale());
    EXPECT_FALSE(std::filesystem::exists(none.path()));
}
