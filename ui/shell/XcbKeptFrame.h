#pragma once
// A window's last frame, kept on the X server while the window is hidden.
// Shown again at the same size, the window takes that frame as its
// background until its first expose, so the server puts it on screen as it
// maps the window: the first frame is a copy the server makes, not a paint
// and an upload, and the app's own paint then brings in what changed. Only
// on X11; elsewhere it does nothing.

#include <cstdint>

#include <QObject>
#include <QSize>

class QWidget;

namespace bexo {

class XcbKeptFrame : public QObject {
public:
    // A child of `window`, which it goes with.
    explicit XcbKeptFrame(QWidget& window);
    ~XcbKeptFrame() override;

    // Before the window hides: copies what it shows into a server pixmap.
    void keep();
    // Before the window shows again: the kept frame, when the window still
    // has its size, is what the server shows on the map.
    void lend();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void release();

    QWidget& window_;
    void* connection_ = nullptr;
    std::uint32_t pixmap_ = 0;
    std::uint32_t lentTo_ = 0;
    QSize size_;
};

} // namespace bexo
