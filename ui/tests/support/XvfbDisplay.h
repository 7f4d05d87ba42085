#pragma once
// A private X server for one test: Xvfb on a free display number, told to
// the process through DISPLAY, stopped again when the object goes. Several
// screen sizes make as many X screens, which Qt lists as its screens.
//
// Beside it, a private session bus (DBUS_SESSION_BUS_ADDRESS) with the
// tests' configuration, which activates nothing: without it, an app on an
// X display with no bus address has libdbus start one through dbus-launch,
// with the machine's own configuration, and every portal and notification
// server the machine has installed answers the app.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace bexo::testing {

class XvfbDisplay {
public:
    // Waits up to `seconds` for the server to report its display: it does
    // so once it listens, in well under a second on a quiet machine. The
    // number is drawn at random from 200 up, away from the low numbers that
    // servers taking the first free one crowd (one of them going away as
    // ours takes its number removes our socket with its own); a number
    // already taken makes the server quit at once, and another is drawn.
    // It never resets: by default an X server resets when its last client
    // leaves, dropping a client that connects meanwhile.
    explicit XvfbDisplay(int seconds = 30, std::vector<std::string> screens = { "800x600x24" })
        : saved_ { Saved("DISPLAY"), Saved("DBUS_SESSION_BUS_ADDRESS"), Saved("QT_QPA_PLATFORM") }
    {
        std::random_device seed;
        std::uniform_int_distribution<int> numbers(200, 999);
        for (int attempt = 0; attempt < 5 && display_.empty(); ++attempt)
            start(":" + std::to_string(numbers(seed)), seconds, screens);
        if (display_.empty()) return;
        ::setenv("DISPLAY", display_.c_str(), 1);
        startBus(seconds);
        if (!bus_.empty()) ::setenv("DBUS_SESSION_BUS_ADDRESS", bus_.c_str(), 1);
    }
    ~XvfbDisplay()
    {
        stop(busPid_);
        stop(pid_);
        // The next test in this process (a whole-binary run) finds the
        // environment it started with, not a gone server or the xcb
        // platform its test chose.
        for (const Saved& v : saved_) v.restore();
    }
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // Empty when the server did not start.
    const std::string& display() const { return display_; }
    // The private bus's address; empty when it did not start.
    const std::string& bus() const { return bus_; }
    // Both, or what did not start, for a failure message.
    std::string describe() const
    {
        return "X display " + (display_.empty() ? std::string("(Xvfb did not start)") : display_) + ", session bus "
            + (bus_.empty() ? std::string("(dbus-daemon did not start)") : bus_);
    }
    // Whether both started: the condition a test asserts first.
    bool ready() const { return !display_.empty() && !bus_.empty(); }

private:
    // One environment variable as it was, to put back.
    struct Saved {
        explicit Saved(const char* name)
            : name(name)
        {
            if (const char* v = std::getenv(name)) value = v, set = true;
        }
        void restore() const
        {
            if (set) ::setenv(name, value.c_str(), 1);
            else ::unsetenv(name);
        }
        const char* name;
        std::string value;
        bool set = false;
    };

    static void stop(pid_t pid)
    {
        if (pid <= 0) return;
        ::kill(pid, SIGTERM);
        int status = 0;
        ::waitpid(pid, &status, 0);
    }

    // Reads one line from the child's pipe, for at most `seconds`.
    static std::string readLine(int fd, int seconds)
    {
        std::string line;
        pollfd wait { fd, POLLIN, 0 };
        while (::poll(&wait, 1, seconds * 1000) > 0) {
            char c = 0;
            if (::read(fd, &c, 1) != 1 || c == '\n') break;
            line += c;
        }
        return line;
    }

    void startBus(int seconds)
    {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return;
        busPid_ = ::fork();
        if (busPid_ == 0) {
            ::close(pipeFds[0]);
            const std::string config = std::string("--config-file=") + BEXO_TEST_BUS_CONFIG;
            const std::string fd = "--print-address=" + std::to_string(pipeFds[1]);
            ::execlp("dbus-daemon", "dbus-daemon", config.c_str(), "--nofork", fd.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipeFds[1]);
        if (busPid_ < 0) {
            ::close(pipeFds[0]);
            return;
        }
        bus_ = readLine(pipeFds[0], seconds);
        ::close(pipeFds[0]);
        if (bus_.empty()) {
            stop(busPid_);
            busPid_ = -1;
        }
    }

    void start(const std::string& display, int seconds, const std::vector<std::string>& screens)
    {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(pipeFds[0]);
            const std::string fd = std::to_string(pipeFds[1]);
            std::vector<std::string> args { "Xvfb", display, "-displayfd", fd, "-nolisten", "tcp", "-noreset" };
            for (std::size_t i = 0; i < screens.size(); ++i) {
                args.push_back("-screen");
                args.push_back(std::to_string(i));
                args.push_back(screens[i]);
            }
            std::vector<char*> argv;
            for (auto& arg : args) argv.push_back(arg.data());
            argv.push_back(nullptr);
            ::execvp("Xvfb", argv.data());
            ::_exit(127);
        }
        ::close(pipeFds[1]);
        if (pid_ < 0) {
            ::close(pipeFds[0]);
            return;
        }
        const std::string number = readLine(pipeFds[0], seconds);
        ::close(pipeFds[0]);
        if (!number.empty()) {
            display_ = ":" + number;
            return;
        }
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }

    pid_t pid_ = -1;
    pid_t busPid_ = -1;
    std::vector<Saved> saved_;
    std::string display_;
    std::string bus_;
};

} // namespace bexo::testing
