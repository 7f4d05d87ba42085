// Checks of the Qt design values beyond the per-type tests: every swatch in
// both appearances, the process-wide forced appearance, the accent wrappers
// and the weight mapping.

#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QWidget>

#include "ui/design/SoftColors.h"
#include "ui/design/SoftTypeface.h"

using namespace bexo;

namespace {

// The faces are registered once per process and Qt drops them with the
// application object, so the application made here stays for the process.
struct AppScope {
    AppScope()
    {
        // QApplication keeps a reference to argc, so the variable has to live as long as the
        // application, which is never deleted here.
        static int argc = 0;
        // Qt allows one application at a time, so an existing one is reused.
        if (!qApp) new QApplication(argc, nullptr);
    }
};

// Swatches hold 0xRRGGBB without alpha, while a QRgb has alpha in its top byte: 0x1E1917 becomes
// 0xFF1E1917. The top byte of the input must be zero or already full.
constexpr QRgb opaque(std::uint32_t hex)
{
    return 0xFF000000u | hex;
}

} // namespace

TEST(DesignExaminerUi, EverySwatchInBothAppearances)
{
    AppScope scope;
    for (const auto& named : BexoSoft::Swatches::all) {
        SCOPED_TRACE(std::string(named.name));
        EXPECT_EQ(SoftColors::color(named.swatch, Appearance::light).rgba(), opaque(named.swatch.light));
        EXPECT_EQ(SoftColors::color(named.swatch, Appearance::dark).rgba(), opaque(named.swatch.dark));
        // The flag picks the dark value when true, without asking a widget.
        EXPECT_EQ(SoftColors::tileSoft(named.swatch, true).rgba(), opaque(named.swatch.dark));
        EXPECT_EQ(SoftColors::tileSoft(named.swatch, false).rgba(), opaque(named.swatch.light));
    }
}

TEST(DesignExaminerUi, ForcedAppearanceReachesEveryWidget)
{
    AppScope scope;
    // The forced appearance is shared by the whole process. The checks up to the restore are
    // EXPECTs, so a failed one does not return early and leave dark forced for later tests.
    const auto saved = SoftColors::forcedAppearance();
    SoftColors::forceAppearance(Appearance::dark);
    QWidget lone;
    EXPECT_EQ(SoftColors::appearanceOf(&lone), Appearance::dark);
    EXPECT_EQ(SoftColors::color(BexoSoft::Swatches::paper, &lone).rgba(), opaque(0x1E1917));
    // With no widget to ask, the forced appearance decides.
    EXPECT_EQ(SoftColors::color(BexoSoft::Swatches::paper, nullptr).rgba(), opaque(0x1E1917));
    EXPECT_EQ(SoftColors::color(BexoSoft::Swatches::onAccent, &lone).rgba(), opaque(0x2B2320));
    EXPECT_EQ(SoftColors::color(BexoSoft::Swatches::coralPressed, &lone).rgba(), opaque(0xB5523F));
    EXPECT_EQ(SoftColors::accentFor(&lone).rgba(), opaque(0xE3826D));
    SoftColors::forceAppearance(saved);
}

TEST(DesignExaminerUi, AccentWrappers)
{
    AppScope scope;
    // The soft switch is global too, and is put back at the end.
    const bool saved = accentSoftCoral();
    for (bool soft : { false, true }) {
        setAccentSoftCoral(soft);
        for (auto accent : allCases<BexoAccent>()) {
            SCOPED_TRACE(std::string(accentId(accent)) + (soft ? " soft" : " plain"));
            // The expected value is read under the same soft setting, so the loop checks that the
            // wrapper passes the colour on and makes it opaque, not which colour it is.
            EXPECT_EQ(SoftColors::accent(accent).rgba(), opaque(accentColor(accent)));
            EXPECT_EQ(SoftColors::accentCardInk(accent).rgba(), opaque(accentCardInk(accent)));
            EXPECT_EQ(SoftColors::accentLiveChipText(accent).rgba(), opaque(accentLiveChipText(accent)));
            for (bool dark : { false, true })
                EXPECT_EQ(SoftColors::menuBarColor(accent, dark).rgba(), opaque(accentMenuBarColor(accent, dark)));
        }
    }
    // Fixed values with the soft switch on, which the loop above could not pin because both of its
    // sides come from the same source.
    setAccentSoftCoral(true);
    EXPECT_EQ(SoftColors::menuBarColor(BexoAccent::lime, false).rgba(), opaque(0x1C2800));
    EXPECT_EQ(SoftColors::menuBarColor(BexoAccent::cyan, true).rgba(), opaque(0x33F2EB));
    EXPECT_EQ(SoftColors::menuBarColor(BexoAccent::coral, false).rgba(), opaque(0xEE8A74));
    setAccentSoftCoral(saved);
}

TEST(DesignExaminerUi, WeightsAndRoleFamilies)
{
    AppScope scope;
    using W = BexoSoft::Weight;
    const std::pair<W, QFont::Weight> weights[] = {
        { W::light, QFont::Light },
        { W::regular, QFont::Normal },
        { W::medium, QFont::Medium },
        { W::semibold, QFont::DemiBold },
        { W::bold, QFont::Bold },
        { W::heavy, QFont::ExtraBold },
        { W::black, QFont::Black },
    };
    // The number printed on failure tells which weight was mapped wrongly.
    for (auto [weight, qt] : weights) EXPECT_EQ(SoftTypeface::weight(weight), qt) << int(weight);

    const QFont title = SoftTypeface::font(BexoSoft::Fonts::title);
    // QFont::family is the name asked for; QFontInfo, used for the label below, gives the face Qt
    // resolved it to.
    EXPECT_EQ(title.family(), "Bricolage Grotesque");
    EXPECT_EQ(title.weight(), QFont::ExtraBold);
    const QFont label = SoftTypeface::font(BexoSoft::Fonts::label(12));
    EXPECT_EQ(QFontInfo(label).family(), "Inter");
    EXPECT_EQ(label.weight(), QFont::DemiBold);
}
