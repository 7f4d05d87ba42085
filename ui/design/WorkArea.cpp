/*
 * Keeps the last list of visible workspace rectangles sway reported and cuts Qt's available
 * geometry with it. Once the socket connects, and again on screen changes, refresh() writes one
 * request; read() reassembles the replies, stores a list that differs and emits changed(). of()
 * never waits for an answer and uses whatever list is stored at that moment.
 */
#include "ui/design/WorkArea.h"

#include <cstdint>
#include <cstring>

#include <QGuiApplication>
#include <QLocalSocket>
#include <QPointer>
#include <QScreen>

#include "app/tray/CompositorWorkArea.h"

namespace bexo {

namespace {

constexpr char kMagic[] = "i3-ipc";
// Leaves out the terminating zero, which is not part of the message.
constexpr std::size_t kMagicSize = sizeof kMagic - 1;
// After the magic come two 32-bit numbers, payload length and message type: 6 + 8 = 14 bytes.
constexpr std::size_t kHeaderSize = kMagicSize + 8;
constexpr std::uint32_t kGetWorkspaces = 1;

QByteArray message(std::uint32_t type)
{
    QByteArray bytes(kMagic, int(kMagicSize));
    const std::uint32_t header[2] = { 0, type }; // no payload; the host's byte order
    bytes.append(reinterpret_cast<const char*>(header), sizeof header);
    return bytes;
}

ScreenRect rules(const QRect& r)
{
    return { double(r.x()), double(r.y()), double(r.width()), double(r.height()) };
}

} // namespace

WorkArea& WorkArea::instance()
{
    // One per application, gone with it: a later application (a test
    // suite after another) gets its own instead of the freed one.
    static QPointer<WorkArea> area;
    if (!area) area = new WorkArea();
    return *area;
}

WorkArea::WorkArea()
    : QObject(qGuiApp)
{
    const QString path = qEnvironmentVariable("SWAYSOCK");
    // Without sway socket_ stays null, so refresh() does nothing and of() returns Qt's area.
    if (path.isEmpty()) return;
    socket_ = new QLocalSocket(this);
    connect(socket_, &QLocalSocket::readyRead, this, [this] { read(); });
    connect(socket_, &QLocalSocket::connected, this, [this] { refresh(); });
    socket_->connectToServer(path);
    // A screen that changes may come with a bar that moved.
    if (qGuiApp) {
        const auto watch = [this](QScreen* s) {
            connect(s, &QScreen::geometryChanged, this, [this] { refresh(); });
            connect(s, &QScreen::availableGeometryChanged, this, [this] { refresh(); });
        };
        for (QScreen* s : QGuiApplication::screens()) watch(s);
        connect(qGuiApp, &QGuiApplication::screenAdded, this, watch);
    }
}

void WorkArea::refresh()
{
    // One question at a time: a burst of screen signals while asking_ is set writes nothing more.
    // Calls before the connection stands may be dropped too, because the connected signal asks by
    // itself.
    if (!socket_ || socket_->state() != QLocalSocket::ConnectedState || asking_) return;
    asking_ = true;
    socket_->write(message(kGetWorkspaces));
}

void WorkArea::read()
{
    pending_.append(socket_->readAll());
    // The stream may deliver part of a message or several at once. With a payload length of 100
    // the loop waits for 114 bytes; an incomplete rest stays in pending_ until the next readyRead.
    while (pending_.size() >= qsizetype(kHeaderSize)) {
        if (std::memcmp(pending_.constData(), kMagic, kMagicSize) != 0) {
            // Not sway's answer: stop asking.
            socket_->abort();
            pending_.clear();
            return;
        }
        std::uint32_t header[2];
        // Copied rather than cast, as the bytes in the buffer need not be aligned for 32-bit
        // reads.
        std::memcpy(header, pending_.constData() + kMagicSize, sizeof header);
        if (pending_.size() < qsizetype(kHeaderSize + header[0])) return;
        const QByteArray body = pending_.mid(qsizetype(kHeaderSize), qsizetype(header[0]));
        pending_.remove(0, qsizetype(kHeaderSize + header[0]));
        if (header[1] != kGetWorkspaces) continue;
        asking_ = false;
        std::vector<ScreenRect> workspaces
            = CompositorWorkArea::visibleWorkspaces(std::string_view(body.constData(), std::size_t(body.size())));
        // An unchanged answer emits nothing, so asking often does not disturb observers.
        if (workspaces == workspaces_) continue;
        workspaces_ = std::move(workspaces);
        Q_EMIT changed();
    }
}

QRect WorkArea::of(const QScreen* screen)
{
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return QRect(0, 0, 1024, 768);
    const QRect available = screen->availableGeometry();
    // The first call creates the instance and starts the connection; its list is still empty then,
    // so that call returns Qt's area.
    WorkArea& area = instance();
    if (area.workspaces_.empty()) return available;
    const ScreenRect cut = CompositorWorkArea::within(rules(screen->geometry()), rules(available), area.workspaces_);
    return QRect(int(cut.x), int(cut.y), int(cut.width), int(cut.height));
}

} // namespace bexo
