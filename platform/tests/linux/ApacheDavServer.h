/*
 * Sets up and runs a private Apache process for the lifetime of one object. The constructor fills
 * a temporary folder with the served tree, the password file and the configuration, forks Apache
 * on it, and probes the port until a connection succeeds or about five seconds have passed. What
 * Apache writes goes under that folder, so the destructor can end the process and then delete the
 * whole tree. Check `running()` before using `url()`.
 */
#pragma once
// Apache's mod_dav on 127.0.0.1 for one test: its own configuration, a DAV
// folder behind Basic authentication, started on a free port and stopped
// again when the object goes. `running()` is false when apache2 is not
// installed or did not come up; the test then fails with the error log.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCryptographicHash>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace bexo::testing {

class ApacheDavServer {
public:
    static constexpr const char* kBinary = "/usr/sbin/apache2";
    static constexpr const char* kModules = "/usr/lib/apache2/modules";
    static constexpr const char* kUser = "journal";
    static constexpr const char* kPassword = "s3cret-for-tests";

    ApacheDavServer()
    {
        namespace fs = std::filesystem;
        // `mkdtemp` replaces the X's in this very buffer, so it has to be a writable string. The
        // folder it makes is open to its owner alone.
        std::string pattern = (fs::temp_directory_path() / "bexo-dav-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        fs::create_directories(root_ / "dav" / "sync");
        fs::create_directories(root_ / "lock");
        port_ = freePort();
        {
            // The `{SHA}` password form is the Base64 of the raw 20-byte digest, not of its hex
            // text.
            const QByteArray sha = QCryptographicHash::hash(kPassword, QCryptographicHash::Sha1).toBase64();
            std::ofstream(root_ / "htpasswd") << kUser << ":{SHA}" << sha.toStdString() << "\n";
        }
        std::ofstream conf(root_ / "apache.conf");
        const std::string m = kModules;
        conf << "ServerRoot \"" << root_.string() << "\"\n"
             << "Listen 127.0.0.1:" << port_ << "\n"
             << "ServerName 127.0.0.1\n"
             << "LoadModule mpm_prefork_module " << m << "/mod_mpm_prefork.so\n"
             << "LoadModule authn_core_module " << m << "/mod_authn_core.so\n"
             << "LoadModule authn_file_module " << m << "/mod_authn_file.so\n"
             << "LoadModule authz_core_module " << m << "/mod_authz_core.so\n"
             << "LoadModule authz_user_module " << m << "/mod_authz_user.so\n"
             << "LoadModule auth_basic_module " << m << "/mod_auth_basic.so\n"
             << "LoadModule dav_module " << m << "/mod_dav.so\n"
             << "LoadModule dav_fs_module " << m << "/mod_dav_fs.so\n"
             << "PidFile \"" << (root_ / "apache.pid").string() << "\"\n"
             << "ErrorLog \"" << (root_ / "error.log").string() << "\"\n"
             << "LogLevel warn\n"
             // One worker (-X): a connection kept open would hold it.
             << "KeepAlive Off\n"
             << "DavLockDB \"" << (root_ / "lock" / "DavLock").string() << "\"\n"
             << "DocumentRoot \"" << (root_ / "dav").string() << "\"\n"
             << "<Directory \"" << (root_ / "dav").string() << "\">\n"
             << "  Dav On\n  AuthType Basic\n  AuthName \"bexo\"\n"
             << "  AuthUserFile \"" << (root_ / "htpasswd").string() << "\"\n"
             << "  Require valid-user\n</Directory>\n";
        if (::geteuid() == 0) {
            // Apache will not serve as root: its worker runs as nobody.
            conf << "User nobody\nGroup nogroup\n";
            // The iterator below leaves out `root_` itself, which stays root's; mode 0755 lets
            // nobody pass through it to the entries handed over, among them `lock`, where the lock
            // database is created.
            if (const passwd* nobody = ::getpwnam("nobody")) {
                ::chmod(root_.c_str(), 0755);
                for (const auto& entry : fs::recursive_directory_iterator(root_))
                    [[maybe_unused]] int ignored = ::chown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid);
            }
        }
        // Closing flushes the text to disk; a child started sooner could read a configuration cut
        // short.
        conf.close();

        // Leaving here keeps `pid_` at -1 and `running_` false, so the destructor just deletes the
        // folder.
        if (::access(kBinary, X_OK) != 0) return;
        pid_ = ::fork();
        // `-X` keeps Apache in the foreground as a single process, so `pid_` is the server itself
        // and can be signalled and waited for. If the exec fails, `_exit` ends the child without
        // running the test process's exit handlers in it.
        if (pid_ == 0) {
            ::execl(kBinary, kBinary, "-X", "-f", (root_ / "apache.conf").c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        for (int i = 0; i < 100 && !accepting(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        running_ = accepting();
    }

    ~ApacheDavServer()
    {
        // `kill` with -1 would signal every process this user may signal. Waiting after SIGTERM
        // reaps the child and lets Apache finish with the folder before it is removed.
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    ApacheDavServer(const ApacheDavServer&) = delete;
    ApacheDavServer& operator=(const ApacheDavServer&) = delete;

    bool running() const { return running_; }
    int port() const { return port_; }
    // The user's sync folder on the server.
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/sync/"; }
    const std::filesystem::path& root() const { return root_; }
    std::string errorLog() const
    {
        // With no log written the text is empty. Read it while the object lives: the destructor
        // deletes the file.
        std::ifstream in(root_ / "error.log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    static int freePort()
    {
        // The zeroed address asks for port 0, so the kernel picks a free one; `getsockname` reads
        // the choice, and closing frees it for Apache's `Listen`.
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(fd);
        return ntohs(address.sin_port);
    }

    bool accepting() const
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port_));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return ok;
    }

    std::filesystem::path root_;
    int port_ = 0;
    pid_t pid_ = -1;
    bool running_ = false;
};

} // namespace bexo::testing
