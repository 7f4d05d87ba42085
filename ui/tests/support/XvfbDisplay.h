#pragma once
// A private X server for one test: Xvfb on a free display number, told to
// the process through DISPLAY, stopped again when the object goes. Several
// screen sizes make as many X screens, which Qt lists as its screens.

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
    explicit XvfbDisplay(int seconds = 30, std::vector<std::string> screens = { "800x600x24" })
    {
        std::random_device seed;
        std::uniform_int_distribution<int> numbers(200, 999);
        for (int attempt = 0; attempt < 5 && display_.empty(); ++attempt)
            start(":" + std::to_string(numbers(seed)), seconds, screens);
        if (!display_.empty()) ::setenv("DISPLAY", display_.c_str(), 1);
    }
    ~XvfbDisplay()
    {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // Empty when the server did not start.
    const std::string& display() const { return display_; }

private:
    void start(const std::string& display, int seconds, const std::vector<std::string>& screens)
    {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(pipeFds[0]);
            const std::string fd = std::to_string(pipeFds[1]);
            std::vector<std::string> args { "Xvfb", display, "-displayfd", fd, "-nolisten", "tcp" };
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
        std::string number;
        pollfd wait { pipeFds[0], POLLIN, 0 };
        while (::poll(&wait, 1, seconds * 1000) > 0) {
            char c = 0;
            if (::read(pipeFds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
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
    std::string display_;
};

} // namespace bexo::testing
