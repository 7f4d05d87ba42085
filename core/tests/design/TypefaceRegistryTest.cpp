/*
 * Runs the registry against real files in a throwaway folder, with a recorder in place of the
 * platform's registration call. The registering tests lay down files with touch, hand the folder
 * and a recorder to a registry, call registerFaces and compare the names gathered in calls_ with
 * the order they expect. Since calls_ and seen_ belong to the fixture and not to a registry, two
 * registries in one test share the same history.
 */
#include "core/design/TypefaceRegistry.h"

#include <atomic>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <thread>

#include <gtest/gtest.h>

namespace bexo {
namespace {

namespace fs = std::filesystem;
using Outcome = TypefaceRegistry::Outcome;

class TypefaceRegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The random suffix keeps test processes that run side by side out of each other's files.
        root_ = fs::temp_directory_path() / ("bexo-fonts-" + std::to_string(std::random_device {}()));
        fs::create_directories(root_ / "fonts");
    }
    void TearDown() override { fs::remove_all(root_); }

    // An ofstream creates no folders, so the parent has to exist first. The content is no real
    // font, which suffices because the recorder never opens the file.
    void touch(const fs::path& relative)
    {
        fs::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative) << "font";
    }

    // Records every file in order; the platform's "already registered" for repeats.
    TypefaceRegistry::Registrar recorder(std::set<std::string> failing = {})
    {
        // The call is logged before the failure check, so a failing file still shows up in calls_
        // but never enters seen_. The lambda holds this, so a registry using it must not outlive
        // the fixture.
        return [this, failing](const fs::path& file) {
            std::lock_guard lock(mutex_);
            calls_.push_back(file.filename().string());
            if (failing.contains(file.filename().string())) return Outcome::failed;
            return seen_.insert(file).second ? Outcome::registered : Outcome::alreadyRegistered;
        };
    }

    fs::path root_;
    std::mutex mutex_;
    std::vector<std::string> calls_;
    std::set<fs::path> seen_;
};

TEST_F(TypefaceRegistryTest, FindsEveryCutOfAFaceButNotOtherFamilies)
{
    touch("fonts/Inter-Regular.otf");
    touch("fonts/Inter-SemiBold.otf");
    touch("fonts/Inter.ttf");
    touch("fonts/InterDisplay-Bold.otf");
    touch("fonts/Inter-Regular.woff2");
    touch("Inter-Bold.ttf"); // root is only used when the folder has none
    std::vector<std::string> names;
    // InterDisplay-Bold shares the prefix but has neither a hyphen nor a dot after "Inter", and
    // woff2 is not an accepted extension. The expected list is in name order, where a hyphen sorts
    // before a dot.
    for (const auto& file : TypefaceRegistry::faceFiles(root_, DesignTokens::Face::text))
        names.push_back(file.filename().string());
    EXPECT_EQ(names, (std::vector<std::string> { "Inter-Regular.otf", "Inter-SemiBold.otf", "Inter.ttf" }));
}

TEST_F(TypefaceRegistryTest, RegistersDisplayThenTextAndFallsBackToTheRoot)
{
    touch("fonts/BricolageGrotesque-Bold.ttf");
    touch("Inter.ttf");
    // The fallback is decided for each face separately: the fonts folder exists and serves the
    // display face, yet Inter is still found in the root.
    TypefaceRegistry registry(root_, recorder());
    EXPECT_TRUE(registry.registerFaces());
    EXPECT_TRUE(registry.isRegistered());
    EXPECT_EQ(calls_, (std::vector<std::string> { "BricolageGrotesque-Bold.ttf", "Inter.ttf" }));
    EXPECT_TRUE(registry.registerFaces());
    EXPECT_EQ(calls_.size(), 2u) << "a registered registry asks nothing again";
}

TEST_F(TypefaceRegistryTest, ABundleStyleFontsFolderServesToo)
{
    // SetUp made the lower-case folder, which has to go so that only the capitalised one can
    // serve.
    fs::remove_all(root_ / "fonts");
    touch("Fonts/BricolageGrotesque.ttf");
    touch("Fonts/Inter.ttf");
    touch("Inter-Bold.ttf"); // the folder's file wins over the root
    TypefaceRegistry registry(root_, recorder());
    EXPECT_TRUE(registry.registerFaces());
    EXPECT_EQ(calls_, (std::vector<std::string> { "BricolageGrotesque.ttf", "Inter.ttf" }));
}

TEST_F(TypefaceRegistryTest, AMissingFaceRegistersNothing)
{
    touch("fonts/BricolageGrotesque.ttf");
    TypefaceRegistry registry(root_, recorder());
    // The display file is there but never reaches the recorder, so both faces must be found before
    // the first registration starts.
    EXPECT_FALSE(registry.registerFaces());
    EXPECT_TRUE(calls_.empty());
    EXPECT_FALSE(registry.isRegistered());

    touch("fonts/Inter.ttf"); // retried on the next request
    EXPECT_TRUE(registry.registerFaces());
}

TEST_F(TypefaceRegistryTest, AFailedDisplayFileStopsBeforeTheTextFaceAndIsRetried)
{
    touch("fonts/BricolageGrotesque.ttf");
    touch("fonts/Inter.ttf");
    std::set<std::string> failing { "BricolageGrotesque.ttf" };
    TypefaceRegistry failingRegistry(root_, recorder(failing));
    EXPECT_FALSE(failingRegistry.registerFaces());
    // One entry proves the early stop: Inter.ttf exists and would have been second.
    EXPECT_EQ(calls_, (std::vector<std::string> { "BricolageGrotesque.ttf" }));
    EXPECT_FALSE(failingRegistry.isRegistered());

    // Files registered by an earlier, partly failed attempt report "already
    // registered", which counts as success.
    seen_.insert(root_ / "fonts" / "BricolageGrotesque.ttf");
    // The recorder compares whole paths, so the one put into seen_ above must equal the path the
    // registry builds itself.
    TypefaceRegistry registry(root_, recorder());
    EXPECT_TRUE(registry.registerFaces());
}

TEST_F(TypefaceRegistryTest, ConcurrentRequestsRegisterEachFileOnce)
{
    touch("fonts/BricolageGrotesque.ttf");
    touch("fonts/Inter.ttf");
    TypefaceRegistry registry(root_, recorder());
    std::atomic<int> successes { 0 };
    std::vector<std::thread> threads;
    // Eight threads ask at once and all must get true, while the recorder may see only two calls,
    // one for each file.
    for (int i = 0; i < 8; ++i) threads.emplace_back([&] { successes += registry.registerFaces() ? 1 : 0; });
    for (auto& t : threads) t.join();
    EXPECT_EQ(successes, 8);
    EXPECT_EQ(calls_.size(), 2u);
}

} // namespace
} // namespace bexo
