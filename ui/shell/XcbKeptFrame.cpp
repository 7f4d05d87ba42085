/*
 * Copies a window's pixels into a server pixmap before it hides, and makes that pixmap the
 * window's background before it shows again. keep() acts only while the window is visible and
 * lend() only while it is hidden; the first expose after lend() leads to release(), which drops
 * both background and pixmap. A zero pixmap_ means no frame is kept, a zero lentTo_ that none is
 * lent.
 */
#include "ui/shell/XcbKeptFrame.h"

#include <cstdlib>
#include <memory>

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include "ui/shell/QtXcbConnection.h"

namespace bexo {

XcbKeptFrame::XcbKeptFrame(QWidget& window)
    : QObject(&window)
    , window_(window)
    , connection_(qtXcbConnection())
{
}

XcbKeptFrame::~XcbKeptFrame()
{
    // The window goes with this: only the pixmap is the app's to free.
    if (auto* c = static_cast<xcb_connection_t*>(connection_); c && pixmap_) {
        xcb_free_pixmap(c, pixmap_);
        xcb_flush(c);
    }
}

void XcbKeptFrame::keep()
{
    auto* c = static_cast<xcb_connection_t*>(connection_);
    QWindow* handle = window_.windowHandle();
    if (!c || !handle || !window_.isVisible()) return;
    // The earlier frame goes first, so at most one pixmap is held; if the geometry query then
    // fails, none is.
    release();
    const auto window = static_cast<xcb_window_t>(handle->winId());
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr), std::free);
    if (!geometry || geometry->width == 0 || geometry->height == 0) return;
    pixmap_ = xcb_generate_id(c);
    xcb_create_pixmap(c, geometry->depth, pixmap_, window, geometry->width, geometry->height);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    // With exposures on, the server would answer the copy with an event on this connection.
    const std::uint32_t noExposures = 0;
    xcb_create_gc(c, gc, pixmap_, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    xcb_copy_area(c, window, pixmap_, gc, 0, 0, 0, 0, geometry->width, geometry->height);
    xcb_free_gc(c, gc);
    xcb_flush(c);
    size_ = QSize(geometry->width, geometry->height);
}

void XcbKeptFrame::lend()
{
    auto* c = static_cast<xcb_connection_t*>(connection_);
    QWindow* handle = window_.windowHandle();
    if (!c || !pixmap_ || !handle || window_.isVisible()) return;
    // size_ is in device pixels: a window of 360 by 200 at ratio 1.5 needs a pixmap of 540 by 300.
    // The server would tile or cut a frame of another size, so it is dropped.
    if ((QSizeF(window_.size()) * handle->devicePixelRatio()).toSize() != size_) {
        release();
        return;
    }
    lentTo_ = static_cast<xcb_window_t>(handle->winId());
    xcb_change_window_attributes(c, lentTo_, XCB_CW_BACK_PIXMAP, &pixmap_);
    handle->installEventFilter(this);
}

bool XcbKeptFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Mapped: the server has shown the frame, and the app's paints follow.
    if (event->type() == QEvent::Expose && watched == window_.windowHandle()) release();
    // Qt still has to handle the expose itself, so the event is passed on.
    return false;
}

void XcbKeptFrame::release()
{
    auto* c = static_cast<xcb_connection_t*>(connection_);
    if (!c || (!pixmap_ && !lentTo_)) return;
    if (lentTo_) {
        if (QWindow* handle = window_.windowHandle()) handle->removeEventFilter(this);
        // Freeing the pixmap's id alone would not clear the background: the server keeps a pixmap
        // in use alive, and later exposures would show the old frame.
        const std::uint32_t none = XCB_BACK_PIXMAP_NONE;
        xcb_change_window_attributes(c, lentTo_, XCB_CW_BACK_PIXMAP, &none);
        lentTo_ = 0;
    }
    if (pixmap_) xcb_free_pixmap(c, pixmap_);
    xcb_flush(c);
    pixmap_ = 0;
}

} // namespace bexo
