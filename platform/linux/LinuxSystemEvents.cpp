#include "platform/linux/LinuxSystemEvents.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QObject>
#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/foundation/Log.h"

namespace bexo {

namespace {

const Log kLog("system");

// The write end is used from the signal handler, so it is a plain global.
int signalPipe[2] = { -1, -1 };

void onTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] auto written = ::write(signalPipe[0], &byte, 1);
}

} // namespace

// The Qt side: owns the descriptors and watchers and forwards what they see
// to the events object.
class LinuxSystemEventsWatcher final : public QObject {
    Q_OBJECT

public:
    LinuxSystemEventsWatcher(SystemEvents& events, std::string zoneFile);
    ~LinuxSystemEventsWatcher() override;

    bool watchesSleep() const { return watchesSleep_; }

public Q_SLOTS:
    void prepareForSleep(bool starting);

private:
    void armClockWatch();
    void clockFired();
    void watchZone();
    void zoneMaybeChanged();
    void installSignalHandlers();
    void signalArrived();
    void terminateOnce();
    std::string zoneSignature() const;

    SystemEvents& events_;
    std::string zoneFile_;
    std::string lastZone_;
    int clockFd_ = -1;
    std::unique_ptr<QSocketNotifier> clockNotifier_;
    std::unique_ptr<QSocketNotifier> signalNotifier_;
    QFileSystemWatcher zoneWatcher_;
    bool watchesSleep_ = false;
    bool terminated_ = false;
};

LinuxSystemEvents::LinuxSystemEvents(std::string zoneFile)
    : watcher_(std::make_unique<LinuxSystemEventsWatcher>(*this, std::move(zoneFile)))
{
}

LinuxSystemEvents::~LinuxSystemEvents() = default;

bool LinuxSystemEvents::watchesSleep() const
{
    return watcher_->watchesSleep();
}

LinuxSystemEventsWatcher::LinuxSystemEventsWatcher(SystemEvents& events, std::string zoneFile)
    : events_(events)
    , zoneFile_(std::move(zoneFile))
{
    watchesSleep_ = QDBusConnection::systemBus().connect("org.freedesktop.login1", "/org/freedesktop/login1",
        "org.freedesktop.login1.Manager", "PrepareForSleep", this, SLOT(prepareForSleep(bool)));
    if (!watchesSleep_) kLog.info("no logind on the system bus; wake not observed");

    clockFd_ = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (clockFd_ >= 0) {
        clockNotifier_ = std::make_unique<QSocketNotifier>(clockFd_, QSocketNotifier::Read);
        QObject::connect(clockNotifier_.get(), &QSocketNotifier::activated, this, [this] { clockFired(); });
        armClockWatch();
    }

    lastZone_ = zoneSignature();
    QObject::connect(&zoneWatcher_, &QFileSystemWatcher::fileChanged, this, [this] { zoneMaybeChanged(); });
    QObject::connect(&zoneWatcher_, &QFileSystemWatcher::directoryChanged, this, [this] { zoneMaybeChanged(); });
    watchZone();

    installSignalHandlers();
    if (auto* app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, this, [this] { terminateOnce(); });
}

LinuxSystemEventsWatcher::~LinuxSystemEventsWatcher()
{
    clockNotifier_.reset();
    if (clockFd_ >= 0) ::close(clockFd_);
    if (signalNotifier_) {
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGHUP, SIG_DFL);
        signalNotifier_.reset();
        ::close(signalPipe[0]);
        ::close(signalPipe[1]);
        signalPipe[0] = signalPipe[1] = -1;
    }
}

void LinuxSystemEventsWatcher::prepareForSleep(bool starting)
{
    // logind sends true before suspending and false once resumed.
    if (starting)
        events_.willSleep.emit();
    else
        events_.didWake.emit();
}

void LinuxSystemEventsWatcher::armClockWatch()
{
    // An absolute timer far ahead that the kernel cancels whenever the
    // realtime clock is set.
    itimerspec spec {};
    spec.it_value.tv_sec = std::time(nullptr) + 10L * 365 * 24 * 3600;
    if (::timerfd_settime(clockFd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &spec, nullptr) != 0)
        kLog.error("clock watch not armed");
}

void LinuxSystemEventsWatcher::clockFired()
{
    std::uint64_t expirations = 0;
    const auto got = ::read(clockFd_, &expirations, sizeof expirations);
    const bool cancelled = got < 0 && errno == ECANCELED;
    if (got < 0 && !cancelled) return; // spurious wake-up
    armClockWatch();
    if (cancelled) events_.clockDidChange.emit();
}

void LinuxSystemEventsWatcher::watchZone()
{
    // The zone file is usually a symbolic link that tools replace, which
    // drops a file watch: watch its folder too. A file watch follows what
    // the path named when it was added (the old link's target, a file since
    // renamed over), so it is renewed after every change to watch what the
    // path is now.
    const QString file = QString::fromStdString(zoneFile_);
    const QString folder = QFileInfo(file).absolutePath();
    if (!zoneWatcher_.directories().contains(folder)) zoneWatcher_.addPath(folder);
    if (!zoneWatcher_.files().isEmpty()) zoneWatcher_.removePaths(zoneWatcher_.files());
    if (QFileInfo::exists(file)) zoneWatcher_.addPath(file);
}

void LinuxSystemEventsWatcher::zoneMaybeChanged()
{
    watchZone();
    std::string now = zoneSignature();
    if (now == lastZone_) return;
    lastZone_ = std::move(now);
    ::tzset();
    events_.timeZoneDidChange.emit();
}

std::string LinuxSystemEventsWatcher::zoneSignature() const
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path path(zoneFile_);
    if (fs::is_symlink(path, error)) return "link:" + fs::read_symlink(path, error).string();
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return "file:" + std::string(std::istreambuf_iterator<char>(in), {});
}

void LinuxSystemEventsWatcher::installSignalHandlers()
{
    // One owner of the process's termination signals at a time.
    if (signalPipe[0] >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
    ::fcntl(signalPipe[0], F_SETFL, O_NONBLOCK);
    ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
    signalNotifier_ = std::make_unique<QSocketNotifier>(signalPipe[1], QSocketNotifier::Read);
    QObject::connect(signalNotifier_.get(), &QSocketNotifier::activated, this, [this] { signalArrived(); });

    struct sigaction action { };
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    // The session or terminal that started the app went away.
    ::sigaction(SIGHUP, &action, nullptr);
}

void LinuxSystemEventsWatcher::signalArrived()
{
    char buffer[16];
    while (::read(signalPipe[1], buffer, sizeof buffer) > 0) { }
    terminateOnce();
    // exit(), not quit(): quit() first asks every window to close, which a
    // break screen refuses (the app then ran on after its termination list)
    // and which closes the break screen's windows in an order that deletes
    // a window under its widget.
    if (QCoreApplication::instance()) QCoreApplication::exit(0);
}

void LinuxSystemEventsWatcher::terminateOnce()
{
    if (terminated_) return;
    terminated_ = true;
    events_.willTerminate.emit();
}

} // namespace bexo

#include "LinuxSystemEvents.moc"
