#include "platform/linux/ModuleSoundLibrary.h"

#include <gtest/gtest.h>

#include <fstream>

#include "FileTestSupport.h"
#include "platform/linux/SoundModuleEntry.h"

namespace bexo {
namespace {

// The app's sounds come from this build's bexo-sound.so, loaded on the
// first question: a module that is not built, or binds a symbol it lacks,
// fails here.
TEST(ModuleSoundLibraryTest, TheBuiltModuleLoadsOnFirstUseAndFindsTheShippedSounds)
{
    ModuleSoundLibrary library(BEXO_TEST_RESOURCE_DIR);
    const auto path = library.bundledPath("Pulse");
    ASSERT_TRUE(path) << ModuleSoundLibrary::processModule()->failure();
    EXPECT_EQ(std::filesystem::path(*path).filename(), "Pulse.wav");
    EXPECT_TRUE(ModuleSoundLibrary::processModule()->tried());
    EXPECT_EQ(ModuleSoundLibrary::processModule()->failure(), "");
    EXPECT_EQ(library.missingReason(), "");
    EXPECT_FALSE(library.bundledPath("../Sounds/Pulse"));
}

// Without the module nothing plays and nothing crashes: the library says it
// cannot play, and why, naming the file the user's package lacks.
TEST(ModuleSoundLibraryTest, AMissingOrBrokenModuleIsSilentAndSaysWhichFileAndWhy)
{
    struct Case {
        const char* name;
        const char* contents; // null: no file
        const char* said;
    };
    for (const Case& c : { Case { "missing", nullptr, "no such file" }, Case { "not a library", "hello", "" } }) {
        testing::TempFolder folder;
        const auto file = folder.path() / kSoundModuleFile;
        if (c.contents) std::ofstream(file) << c.contents;
        ModuleSoundLibrary library(BEXO_TEST_RESOURCE_DIR,
            std::make_shared<LoadableModule>(kSoundModuleFile, kSoundModuleEntry,
                std::vector<std::filesystem::path> { folder.path() }));
        EXPECT_FALSE(library.canPlay()) << c.name;
        EXPECT_EQ(library.bundled("Pulse"), nullptr) << c.name;
        EXPECT_FALSE(library.bundledPath("Pulse")) << c.name;
        const std::string reason = library.missingReason();
        EXPECT_NE(reason.find(file.string()), std::string::npos) << c.name << ": " << reason;
        EXPECT_NE(reason.find(c.said), std::string::npos) << c.name << ": " << reason;
    }
}

// A library that loads but is not the module (no entry) is refused too.
TEST(LoadableModuleTest, ALibraryWithoutTheEntryIsNotTaken)
{
    testing::TempFolder folder;
    const auto built = ModuleSoundLibrary::processModule()->folders();
    std::optional<std::filesystem::path> found;
    for (const auto& dir : built)
        if (std::filesystem::is_regular_file(dir / kSoundModuleFile)) found = dir / kSoundModuleFile;
    ASSERT_TRUE(found);
    std::filesystem::copy_file(*found, folder.path() / "other.so");
    LoadableModule other("other.so", "no_such_entry", { folder.path() });
    EXPECT_EQ(other.load(), nullptr);
    EXPECT_NE(other.failure().find("no_such_entry"), std::string::npos) << other.failure();
    // Tried once: the second call does not look again.
    EXPECT_TRUE(other.tried());
    EXPECT_EQ(other.load(), nullptr);
}

} // namespace
} // namespace bexo
