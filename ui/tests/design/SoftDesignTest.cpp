/*
 * Checks that the shipped faces load and resolve, that colours follow the widget tree, and that
 * motion tokens turn into milliseconds. A colour lookup takes the widget's own appearance first,
 * then its parent's, and the forced one last. Both tests open an AppScope before anything else,
 * because fonts and widgets need a QApplication.
 */
#include <optional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QWidget>

#include "ui/design/SoftColors.h"
#include "ui/design/SoftMotion.h"
#include "ui/design/SoftTypeface.h"

using namespace bexo;

namespace {

// One application object per test, unless another is already alive.
struct AppScope {
    AppScope()
    {
        // When an application already exists the optional stays empty, so the scope never destroys
        // one it did not create.
        if (!qApp) app.emplace(argc, nullptr);
    }
    // QApplication holds a reference to argc, so it is a member, declared before app and therefore
    // destroyed after it.
    int argc = 0;
    std::optional<QApplication> app;
};

} // namespace

TEST(SoftDesign, ShippedFacesRegisterAndResolveByName)
{
    AppScope scope;
    ASSERT_TRUE(SoftTypeface::registerFaces());
    EXPECT_TRUE(SoftTypeface::isAvailable());
    const QFont hero = SoftTypeface::font(BexoSoft::Fonts::hero(96));
    EXPECT_EQ(QFontInfo(hero).family(), "Bricolage Grotesque");
    EXPECT_EQ(hero.pixelSize(), 96);
    EXPECT_EQ(hero.weight(), QFont::ExtraBold);
    const QFont body = SoftTypeface::font(BexoSoft::Fonts::body);
    EXPECT_EQ(QFontInfo(body).family(), "Inter");
    EXPECT_GT(SoftTypeface::digitCellWidth(body), 0);
}

TEST(SoftDesign, AdaptiveColoursFollowTheNearestAppearance)
{
    AppScope scope;
    QWidget window;
    QWidget child(&window);
    SoftColors::forceAppearance(Appearance::light);
    // Neither widget has an appearance of its own yet, so the forced light one decides.
    EXPECT_EQ(SoftColors::color(BexoSoft::Swatches::paper, &child), QColor(0xFB, 0xF4, 0xEA));
    SoftColors::setAppearance(&window, Appearance::dark);
    EXPECT_EQ(SoftColors::color(BexoSoft::Swatches::paper, &child), QColor(0x1E, 0x19, 0x17));
    SoftColors::setAppearance(&child, Appearance::light);
    EXPECT_EQ(SoftColors::color(BexoSoft::Swatches::ink, &child), QColor(0x2B, 0x23, 0x20));
    // Passing nullopt removes the child's own setting, and ink goes back to the dark value
    // inherited from the window.
    SoftColors::setAppearance(&child, std::nullopt);
    EXPECT_EQ(SoftColors::color(BexoSoft::Swatches::ink, &child), QColor(0xFB, 0xF4, 0xEA));

    // The accent handed down, else the adaptive coral.
    EXPECT_EQ(SoftColors::accentFor(&child), QColor(0xE3, 0x82, 0x6D));
    // Only the forced light appearance is left now, so the coral changes from its dark to its
    // light value.
    SoftColors::setAppearance(&window, std::nullopt);
    EXPECT_EQ(SoftColors::accentFor(&child), QColor(0xEE, 0x8A, 0x74));
    SoftColors::setAccentFor(&window, SoftColors::accent(BexoAccent::violet));
    EXPECT_EQ(SoftColors::accentFor(&child), QColor(0xB8, 0x61, 0xFF));
    // The forced appearance belongs to no widget and would outlast this test, so it is cleared
    // here.
    SoftColors::forceAppearance(std::nullopt);

    EXPECT_EQ(SoftColors::tileSoft(BexoSoft::Swatches::ink, true), QColor(0xFB, 0xF4, 0xEA));
    EXPECT_EQ(SoftMotion::durationMs(BexoSoft::Motion::fade), 250);
    EXPECT_EQ(SoftMotion::durationMs(BexoSoft::Motion::sheet), 450);
    EXPECT_EQ(SoftMotion::durationMs(BexoSoft::Motion::sheet, true), 0);
}
