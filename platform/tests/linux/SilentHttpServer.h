/*
 * Runs a listener on a thread of its own that accepts connections and then either sends nothing or
 * drips bytes into them. The thread sleeps in `poll` on the listening socket and a pipe, and the
 * destructor writes to the pipe to end it. `connections_` belongs to the thread until it is
 * joined, while `taken_` is shared under `mutex_` so that `waitForConnections` can wait on it.
 */
#pragma once
// A server on 127.0.0.1 that takes connections and never answers them, or
// trickles a reply a byte at a time: the network at its worst, for the
// time-outs and for quitting. Connections stay open until it goes.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace bexo::testing {

class SilentHttpServer {
public:
    enum class Mode { silent, trickle };

    explicit SilentHttpServer(Mode mode = Mode::silent)
        : mode_(mode)
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 16);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        [[maybe_unused]] int piped = ::pipe2(stop_, O_CLOEXEC);
        // Started last: the thread reads `listener_` and `stop_` without a lock, so both have to
        // be set by now.
        thread_ = std::thread([this] { run(); });
    }
    ~SilentHttpServer()
    {
        const char c = 0;
        [[maybe_unused]] auto written = ::write(stop_[1], &c, 1);
        // The join comes before the closing: until then the thread may still be polling these
        // descriptors or adding to `connections_`.
        thread_.join();
        for (int fd : connections_) ::close(fd);
        for (int fd : { listener_, stop_[0], stop_[1] }) ::close(fd);
    }
    SilentHttpServer(const SilentHttpServer&) = delete;
    SilentHttpServer& operator=(const SilentHttpServer&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/dav/"; }

    // Waits until `count` connections were taken, at most `seconds`.
    bool waitForConnections(int count, double seconds)
    {
        std::unique_lock lock(mutex_);
        return accepted_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return taken_ >= count; });
    }

private:
    void run()
    {
        for (;;) {
            std::vector<pollfd> fds { { stop_[0], POLLIN, 0 }, { listener_, POLLIN, 0 } };
            // A trickle sends its next byte every tenth of a second.
            const int ready = ::poll(fds.data(), fds.size(), mode_ == Mode::trickle ? 100 : -1);
            if (ready < 0) continue;
            // The pipe is looked at before the listener, so a waiting connection does not delay
            // the end.
            if (fds[0].revents) return;
            if (fds[1].revents & POLLIN) {
                const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
                if (fd >= 0) {
                    connections_.push_back(fd);
                    if (mode_ == Mode::trickle) {
                        // At about ten bytes a second the promised million would take some 100,000
                        // s, more than a day: the client keeps receiving data but no complete
                        // reply.
                        const std::string head = "HTTP/1.1 207 Multi-Status\r\nContent-Length: 1000000\r\n\r\n";
                        // `MSG_NOSIGNAL` turns a client that has hung up into an error return;
                        // SIGPIPE would end the test process.
                        [[maybe_unused]] auto sent = ::send(fd, head.data(), head.size(), MSG_NOSIGNAL);
                    }
                    // Counted after the head was sent, so in trickle mode a waiting test resumes
                    // with the reply already begun.
                    std::lock_guard lock(mutex_);
                    ++taken_;
                    accepted_.notify_all();
                }
            }
            if (mode_ == Mode::trickle)
                for (int fd : connections_) [[maybe_unused]] auto sent = ::send(fd, " ", 1, MSG_NOSIGNAL);
        }
    }

    Mode mode_;
    int listener_ = -1;
    int port_ = 0;
    int stop_[2] = { -1, -1 };
    std::vector<int> connections_; // the server thread's own
    std::mutex mutex_;
    std::condition_variable accepted_;
    int taken_ = 0;
    std::thread thread_;
};

} // namespace bexo::testing
