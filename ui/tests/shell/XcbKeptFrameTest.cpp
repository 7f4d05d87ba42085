#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QWidget>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "QtTestApplication.h"
#include "support/XvfbDisplay.h"
#include "ui/shell/XcbKeptFrame.h"

using namespace bexo;

namespace {

class Swatch : public QWidget {
public:
    Swatch()
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
    {
        // As the popover's: a window with an alpha channel.
        setAttribute(Qt::WA_TranslucentBackground);
    }
    QColor colour = Qt::red;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), colour);
    }
};

// What a window shows the X server's other clients, read on a connection of
// the test's own.
class Onlooker {
public:
    explicit Onlooker(const std::string& display)
        : connection_(xcb_connect(display.c_str(), nullptr), xcb_disconnect)
    {
    }
    bool ready() const { return !xcb_connection_has_error(connection_.get()); }
    bool shown(xcb_window_t window)
    {
        xcb_connection_t* c = connection_.get();
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr), std::free);
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    }
    // The window's pixel, without its alpha; none while it is not shown.
    std::optional<std::uint32_t> pixel(xcb_window_t window, int x, int y)
    {
        xcb_connection_t* c = connection_.get();
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
            xcb_get_image_reply(c,
                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, std::int16_t(x), std::int16_t(y), 1, 1, ~0u),
                nullptr),
            std::free);
        if (!image || xcb_get_image_data_length(image.get()) < 4) return std::nullopt;
        std::uint32_t value = 0;
        std::memcpy(&value, xcb_get_image_data(image.get()), 4);
        return value & 0xFFFFFF;
    }

private:
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection_;
};

template <class Done> bool waitFor(Done done, int ms = 10000)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Until the X server has done all the app asked of it so far.
void serverCaughtUp()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11->connection();
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

constexpr std::uint32_t kRed = 0xFF0000, kBlue = 0x0000FF;

} // namespace

// Shown again at the same size, the window shows its last frame as the
// server maps it, before the app has painted anything; the app's paint then
// brings what changed. A window whose size changed shows no stale frame.
TEST(XcbKeptFrame, ALaterShowPutsTheLastFrameOnScreenBeforeTheAppPaints)
{
    bexo::testing::XvfbDisplay x;
    ASSERT_TRUE(x.ready()) << x.describe();
    SCOPED_TRACE(x.describe());
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    bexo::testing::OwnApplication qt;
    Onlooker screen(x.display());
    ASSERT_TRUE(screen.ready());

    Swatch window;
    window.setGeometry(100, 100, 120, 80);
    window.show();
    const auto id = static_cast<xcb_window_t>(window.winId());
    ASSERT_TRUE(waitFor([&] { return screen.pixel(id, 60, 40) == kRed; })) << "the first frame never showed";
    auto* kept = new XcbKeptFrame(window);

    kept->keep();
    window.hide();
    ASSERT_TRUE(waitFor([&] { return !screen.shown(id); }));
    window.colour = Qt::blue;
    const int paintsBefore = window.paints;
    kept->lend();
    window.show();
    serverCaughtUp();
    ASSERT_TRUE(screen.shown(id));
    EXPECT_EQ(window.paints, paintsBefore) << "nothing painted yet";
    EXPECT_EQ(screen.pixel(id, 60, 40), kRed) << "the kept frame is on screen at the map";
    EXPECT_TRUE(waitFor([&] { return screen.pixel(id, 60, 40) == kBlue; })) << "the app's paint follows";

    // Kept, then shown at another size: the old frame would not fit it.
    kept->keep();
    window.hide();
    ASSERT_TRUE(waitFor([&] { return !screen.shown(id); }));
    window.resize(140, 80);
    window.colour = Qt::red;
    kept->lend();
    window.show();
    serverCaughtUp();
    EXPECT_NE(screen.pixel(id, 60, 40), kBlue) << "a stale frame at a new size";
    EXPECT_TRUE(waitFor([&] { return screen.pixel(id, 60, 40) == kRed; }));

    // A frame is lent once: a window shown again with none kept shows none.
    window.hide();
    ASSERT_TRUE(waitFor([&] { return !screen.shown(id); }));
    window.colour = Qt::blue;
    kept->lend();
    window.show();
    serverCaughtUp();
    EXPECT_NE(screen.pixel(id, 60, 40), kRed) << "an old frame came back";
    EXPECT_TRUE(waitFor([&] { return screen.pixel(id, 60, 40) == kBlue; }));
}
