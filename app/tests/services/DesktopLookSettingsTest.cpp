/*
 * Feeds DesktopLookSettings one answer at a time, each a namespace, a key and an optional number,
 * and checks the motion, contrast and appearance it concludes from them. Most cases go through
 * reading(), which fills a fresh object and hands it back to be asked a single question. Where an
 * answer has to change or be refused, the tests call take() themselves and look at its result as
 * well.
 */
#include "app/services/DesktopLookSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bexo {
namespace {

struct Answer {
    std::string nameSpace;
    std::string key;
    // Empty stands for a key that was looked up and is missing. take() still accepts it, and it
    // must read the same as no answer at all.
    std::optional<double> value;
};

// Expects take() to accept each answer, so a misspelt key in a table is reported here by name and
// not just as a puzzling result later.
DesktopLookSettings reading(const std::vector<Answer>& answers)
{
    DesktopLookSettings settings;
    for (const auto& a : answers)
        EXPECT_TRUE(settings.take(a.nameSpace, a.key, a.value)) << a.nameSpace << " " << a.key;
    return settings;
}

constexpr const char* kAppearance = "org.freedesktop.appearance";
constexpr const char* kGnome = "org.gnome.desktop.interface";
constexpr const char* kGnomeA11y = "org.gnome.desktop.a11y.interface";
constexpr const char* kKde = "org.kde.kdeglobals.KDE";

TEST(DesktopLookSettings, MotionFollowsWhicheverDesktopSwitchAnswers)
{
    struct Case {
        const char* what;
        std::vector<Answer> answers;
        // Empty means that no switch answered, which differs from an explicit false.
        std::optional<bool> reduces;
    };
    // The keys point in opposite directions: reduced-motion asks with 1, enable-animations with 0.
    // One request is enough, so the portal's 0 beside GNOME's 0 gives true. A duration factor of 0
    // asks too, while 0.125 is merely fast and gives false.
    const std::vector<Case> cases {
        { "nothing answered", {}, std::nullopt },
        { "every key missing (no portal back-end has them)",
            { { kAppearance, "reduced-motion", std::nullopt }, { kGnome, "enable-animations", std::nullopt },
                { kKde, "AnimationDurationFactor", std::nullopt } },
            std::nullopt },
        { "the portal's key asks", { { kAppearance, "reduced-motion", 1 } }, true },
        { "the portal's key says no preference", { { kAppearance, "reduced-motion", 0 } }, false },
        { "Debian 12: the portal's key missing, GNOME animations off",
            { { kAppearance, "reduced-motion", std::nullopt }, { kGnome, "enable-animations", 0 } }, true },
        { "GNOME animations on", { { kGnome, "enable-animations", 1 } }, false },
        { "the portal says none, GNOME's switch is off",
            { { kAppearance, "reduced-motion", 0 }, { kGnome, "enable-animations", 0 } }, true },
        { "Plasma set to instant", { { kKde, "AnimationDurationFactor", 0 } }, true },
        { "Plasma at a slow speed", { { kKde, "AnimationDurationFactor", 2.5 } }, false },
        { "Plasma at the fastest speed short of instant", { { kKde, "AnimationDurationFactor", 0.125 } }, false },
    };
    for (const auto& c : cases) EXPECT_EQ(reading(c.answers).reducesMotion(), c.reduces) << c.what;
}

TEST(DesktopLookSettings, ContrastFollowsThePortalOrGnomesSwitch)
{
    struct Case {
        const char* what;
        std::vector<Answer> answers;
        std::optional<bool> increases;
    };
    // The 7 gives false and not empty: the key did answer, even if not with a request.
    const std::vector<Case> cases {
        { "nothing answered", {}, std::nullopt },
        { "the portal's key asks", { { kAppearance, "contrast", 1 } }, true },
        { "the portal's key says no preference", { { kAppearance, "contrast", 0 } }, false },
        { "Debian 12: the portal's key missing, GNOME's high contrast on",
            { { kAppearance, "contrast", std::nullopt }, { kGnomeA11y, "high-contrast", 1 } }, true },
        { "GNOME's high contrast off", { { kGnomeA11y, "high-contrast", 0 } }, false },
        { "an unknown contrast value is no request", { { kAppearance, "contrast", 7 } }, false },
    };
    for (const auto& c : cases) EXPECT_EQ(reading(c.answers).increasesContrast(), c.increases) << c.what;
}

TEST(DesktopLookSettings, AppearanceTakesTheSchemeAndAnAnswerCanBeWithdrawn)
{
    EXPECT_EQ(reading({ { kAppearance, "color-scheme", 1 } }).appearance(), Appearance::dark);
    EXPECT_EQ(reading({ { kAppearance, "color-scheme", 2 } }).appearance(), Appearance::light);
    // Unlike motion and contrast, where a 0 gives false, a scheme of 0 reads like no answer.
    EXPECT_EQ(reading({ { kAppearance, "color-scheme", 0 } }).appearance(), std::nullopt);
    EXPECT_EQ(reading({}).appearance(), std::nullopt);

    // A later change replaces the answer; a key that is gone again reads none.
    auto settings = reading({ { kGnome, "enable-animations", 0 } });
    EXPECT_TRUE(settings.take(kGnome, "enable-animations", 1));
    // Compared with false on purpose: EXPECT_FALSE on the optional would test whether it is empty,
    // not what it holds.
    EXPECT_EQ(settings.reducesMotion(), false);
    EXPECT_TRUE(settings.take(kGnome, "enable-animations", std::nullopt));
    EXPECT_EQ(settings.reducesMotion(), std::nullopt);
}

TEST(DesktopLookSettings, TakesOnlyItsOwnKeys)
{
    DesktopLookSettings settings;
    // A fresh object to compare with, since a false from take() would not show whether the refused
    // key had still changed something.
    const DesktopLookSettings untouched;
    EXPECT_FALSE(settings.take(kAppearance, "accent-color", 1));
    EXPECT_FALSE(settings.take(kGnome, "high-contrast", 1)) << "GNOME's contrast lives in the a11y schema";
    // Namespace and key must match as a pair; this key is known, but under another group.
    EXPECT_FALSE(settings.take("org.kde.kdeglobals.General", "AnimationDurationFactor", 0));
    EXPECT_EQ(settings, untouched);
}

} // namespace
} // namespace bexo
