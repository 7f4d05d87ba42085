// Start-up of the real app on a private X server and session bus: the time
// from launch until its tray icon is registered with the tray host, the
// app's proportional set size (PSS) after five seconds idle, how often its
// threads and the X server wake (sleeps that end, not preemptions) while idle, while a timer runs with the
// floating pill shown or off and with the popover held open, its CPU then,
// the time from a click on the tray icon to the first frame of a later
// popover open, and the time from SIGTERM to exit; with 1,000 timers
// running, its CPU and how long a pause and a start from a terminal take;
// a break screen's first pixel and the bytes its rise sends the X server;
// its CPU with the pill and with the popover beside KTeaTime's, in turn.

#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/model/TimerCollectionSnapshot.h"
#include "core/foundation/Base64.h"
#include "core/foundation/Clock.h"

extern char** environ;

namespace {

long long monotonicNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The app under test: this build's, or BEXO_BENCH_APP (another build of
// it, measured against the same benchmark).
std::string appBinary()
{
    const char* other = std::getenv("BEXO_BENCH_APP");
    return other && *other ? other : BEXO_BINARY;
}

// A child process whose standard output (or another descriptor) is read.
struct Child {
    pid_t pid = -1;
    int out = -1;
};

Child spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, int childFd = 1,
    int* childInput = nullptr)
{
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return {};
    int inputFds[2] = { -1, -1 };
    if (childInput && pipe2(inputFds, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], childFd);
    if (childInput) posix_spawn_file_actions_adddup2(&actions, inputFds[0], 0);
    if (childFd != 1) posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    Child child;
    if (posix_spawnp(&child.pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0) child.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    child.out = pipeFds[0];
    if (childInput) {
        close(inputFds[0]);
        *childInput = inputFds[1];
    }
    return child;
}

// The next line from `fd`, waiting at most `seconds`.
std::optional<std::string> readLine(int fd, double seconds)
{
    std::string line;
    const long long deadline = monotonicNanoseconds() + static_cast<long long>(seconds * 1e9);
    for (;;) {
        const long long left = (deadline - monotonicNanoseconds()) / 1000000;
        if (left <= 0) return std::nullopt;
        pollfd p { fd, POLLIN, 0 };
        if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        char c;
        if (read(fd, &c, 1) != 1) return std::nullopt;
        if (c == '\n') return line;
        line.push_back(c);
    }
}

void stop(Child& child)
{
    if (child.pid <= 0) return;
    kill(child.pid, SIGTERM);
    waitpid(child.pid, nullptr, 0);
    close(child.out);
    child.pid = -1;
}

// Xvfb, a session bus and the stand-in tray host, for the whole run.
class Session {
public:
    explicit Session(const std::string& screen = "1280x800")
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "bexo-startup-XXXXXX").string();
        home_ = mkdtemp(pattern.data());
        std::filesystem::create_directories(home_ / "run");
        std::filesystem::permissions(home_ / "run", std::filesystem::perms::owner_all);
        // A user past the welcome: the app starts to its tray icon alone.
        std::filesystem::create_directories(home_ / "config" / "bexo");
        std::ofstream(home_ / "config" / "bexo" / "preferences.json")
            << R"({"values":{"vesk.welcomeSeen":true,"vesk.welcomeV2Seen":true,)"
               R"("vesk.whatsNew.021":true,"vesk.whatsNew.soft":true},"version":1})";

        xvfb_ = spawn({ "Xvfb", "-displayfd", "3", "-screen", "0", screen + "x24", "-br", "-nolisten", "tcp", "-noreset" },
            baseEnvironment(), 3);
        auto display = readLine(xvfb_.out, 10);
        if (!display) return;
        env_ = baseEnvironment();
        env_.push_back("DISPLAY=:" + *display);

        display_ = ":" + *display;
        displayEnv_ = env_;
        ready_ = startBus(true);
    }

    // A new session bus and tray host, as at a login: nothing the bus can
    // start runs yet. The bus is the tests' (BEXO_TEST_BUS_CONFIG), which
    // starts nothing; `activatable` adds a service folder of the
    // benchmark's own holding the machine's desktop portal and
    // accessibility bus, which it can then start as a desktop's does, and
    // nothing else the machine has (no notification server, no keyring).
    bool startBus(bool activatable)
    {
        if (watcherInput_ >= 0) close(watcherInput_);
        watcherInput_ = -1;
        stop(watcher_);
        stop(bus_);
        env_ = displayEnv_;
        std::vector<std::string> command { "dbus-daemon", "--config-file=" BEXO_TEST_BUS_CONFIG, "--nofork",
            "--print-address=1" };
        if (activatable) {
            const auto services = home_ / "bus-services";
            std::filesystem::create_directories(services);
            std::error_code error;
            for (const auto& entry : std::filesystem::directory_iterator("/usr/share/dbus-1/services", error)) {
                const std::string name = entry.path().filename().string();
                if (name.rfind("org.freedesktop.portal.", 0) == 0 || name.rfind("org.freedesktop.impl.portal.", 0) == 0
                    || name == "org.a11y.Bus.service")
                    std::filesystem::copy_file(
                        entry.path(), services / name, std::filesystem::copy_options::overwrite_existing, error);
            }
            const auto config = home_ / "desktop-session.conf";
            std::ofstream(config) << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                                     "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                                     "<busconfig><include>" BEXO_TEST_BUS_CONFIG "</include><servicedir>"
                                  << services.string() << "</servicedir></busconfig>\n";
            command[1] = "--config-file=" + config.string();
        }
        bus_ = spawn(command, env_);
        auto address = readLine(bus_.out, 10);
        if (!address) return false;
        address_ = *address;
        env_.push_back("DBUS_SESSION_BUS_ADDRESS=" + *address);

        watcher_ = spawn({ BEXO_TRAY_WATCHER }, env_, 1, &watcherInput_);
        return readLine(watcher_.out, 10) == "watching";
    }
    // The processes the bus started for someone (they carry its address as
    // their starter's), and their resident memory in KiB.
    std::pair<int, long> busStarted() const
    {
        int count = 0;
        long rss = 0;
        const std::string starter = "DBUS_STARTER_ADDRESS=" + address_;
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            const std::string name = entry.path().filename().string();
            if (name.find_first_not_of("0123456789") != std::string::npos) continue;
            std::ifstream in(entry.path() / "environ");
            std::string variable;
            bool started = false;
            while (!started && std::getline(in, variable, '\0')) started = variable == starter;
            if (!started) continue;
            ++count;
            std::ifstream status(entry.path() / "status");
            std::string key;
            while (status >> key) {
                if (key == "VmRSS:") {
                    long kib = 0;
                    status >> kib;
                    rss += kib;
                    break;
                }
                status.ignore(1 << 12, '\n');
            }
        }
        return { count, rss };
    }
    ~Session()
    {
        if (watcherInput_ >= 0) close(watcherInput_);
        stop(watcher_);
        stop(bus_);
        stop(xvfb_);
        std::error_code error;
        std::filesystem::remove_all(home_, error);
    }

    bool ready() const { return ready_; }
    pid_t xServer() const { return xvfb_.pid; }
    // The preferences the next launch starts from.
    void setPreferences(const std::string& values)
    {
        std::ofstream(home_ / "config" / "bexo" / "preferences.json")
            << R"({"values":{"vesk.welcomeSeen":true,"vesk.welcomeV2Seen":true,)"
               R"("vesk.whatsNew.021":true,"vesk.whatsNew.soft":true)"
            << values << R"(},"version":1})";
    }
    const std::vector<std::string>& environment() const { return env_; }
    // The same with more variables.
    std::vector<std::string> environmentWith(const std::vector<std::string>& more) const
    {
        std::vector<std::string> env = env_;
        env.insert(env.end(), more.begin(), more.end());
        return env;
    }
    // Waits for the next tray registration; its monotonic time.
    std::optional<long long> nextRegistration(double seconds) { return nextLine("registered ", seconds); }
    // Clicks the last registered tray icon, as a tray host does; the
    // monotonic time the click left.
    std::optional<long long> clickTrayIcon()
    {
        if (write(watcherInput_, "activate\n", 9) != 9) return std::nullopt;
        return nextLine("activated ", 5);
    }
    const std::string& display() const { return display_; }

private:
    std::vector<std::string> baseEnvironment() const
    {
        std::vector<std::string> env;
        const char* const dropped[] = { "QT_QPA_PLATFORM=", "WAYLAND_DISPLAY=", "DISPLAY=", "DBUS_SESSION_BUS_ADDRESS=",
            "XDG_SESSION_TYPE=", "XDG_CONFIG_HOME=", "XDG_DATA_HOME=", "XDG_RUNTIME_DIR=" };
        for (char** e = environ; *e; ++e) {
            const std::string entry(*e);
            if (std::none_of(std::begin(dropped), std::end(dropped),
                    [&](const char* prefix) { return entry.rfind(prefix, 0) == 0; }))
                env.push_back(entry);
        }
        env.push_back("XDG_CONFIG_HOME=" + (home_ / "config").string());
        env.push_back("XDG_DATA_HOME=" + (home_ / "data").string());
        env.push_back("XDG_RUNTIME_DIR=" + (home_ / "run").string());
        return env;
    }

    // The time at the end of the watcher's next line that starts so.
    std::optional<long long> nextLine(const std::string& start, double seconds)
    {
        while (auto line = readLine(watcher_.out, seconds)) {
            if (line->rfind(start, 0) == 0) return std::stoll(line->substr(line->rfind(' ') + 1));
        }
        return std::nullopt;
    }

    std::filesystem::path home_;
    std::string display_;
    std::string address_;
    std::vector<std::string> displayEnv_;
    int watcherInput_ = -1;
    Child xvfb_, bus_, watcher_;
    std::vector<std::string> env_;
    bool ready_ = false;
};

Session& session()
{
    static Session instance;
    return instance;
}

// A session whose one screen has `size` ("1600x1000"), made on first use.
Session& sessionOfSize(const std::string& size)
{
    static std::map<std::string, std::unique_ptr<Session>> sessions;
    auto& made = sessions[size];
    if (!made) made = std::make_unique<Session>(size);
    return *made;
}

long pssKiB(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string key;
    long value = 0;
    while (in >> key) {
        if (key == "Pss:" && in >> value) return value;
        in.ignore(1 << 12, '\n');
    }
    return -1;
}

// Each launch on a new session bus, as at a login. Argument 1: the
// machine's services can be started on the bus, as on a desktop (the
// portal, the accessibility bus); 0: the bus starts nothing. Counters: the
// processes the bus started within a second of the icon, and their memory.
void BM_LaunchToTrayIcon(benchmark::State& state)
{
    if (!session().ready()) return state.SkipWithError("no Xvfb, dbus-daemon or tray watcher");
    const bool activatable = state.range(0) == 1;
    int started = 0;
    long startedKiB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool fresh = session().startBus(activatable);
        state.ResumeTiming();
        if (!fresh) return state.SkipWithError("the session bus or the tray watcher did not start");
        const long long launched = monotonicNanoseconds();
        Child app = spawn({ appBinary() }, session().environment());
        const auto registered = session().nextRegistration(10);
        if (!registered) {
            stop(app);
            return state.SkipWithError("the tray icon was not registered");
        }
        state.SetIterationTime(static_cast<double>(*registered - launched) / 1e9);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const auto [count, kib] = session().busStarted();
        started = std::max(started, count);
        startedKiB = std::max(startedKiB, kib);
        stop(app);
    }
    session().startBus(true);
    state.counters["bus_started_processes"] = started;
    state.counters["bus_started_rss_mib"] = static_cast<double>(startedKiB) / 1024.0;
}
BENCHMARK(BM_LaunchToTrayIcon)->Arg(1)->Arg(0)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

double median(std::vector<double> values);
std::string peerBinary();

// The same launch beside KTeaTime's, interleaved in one run: each
// iteration starts the app and KTeaTime (`--time 3600`, so its tray icon
// shows at once) on a new session bus each, the one that goes first
// alternating. Argument as above. Counters: the medians of both, in
// milliseconds, and their ratio.
void BM_LaunchToTrayIconBesideKTeaTime(benchmark::State& state)
{
    if (!session().ready()) return state.SkipWithError("no Xvfb, dbus-daemon or tray watcher");
    if (access(peerBinary().c_str(), X_OK) != 0) return state.SkipWithError("no KTeaTime to stand beside");
    const bool activatable = state.range(0) == 1;
    std::vector<double> ours, theirs;
    bool ourTurnFirst = true;
    const auto launch = [&](const std::vector<std::string>& argv) -> std::optional<double> {
        if (!session().startBus(activatable)) return std::nullopt;
        const long long launched = monotonicNanoseconds();
        Child child = spawn(argv, session().environment());
        const auto registered = session().nextRegistration(10);
        if (registered) std::this_thread::sleep_for(std::chrono::milliseconds(500));
        stop(child);
        if (!registered) return std::nullopt;
        return static_cast<double>(*registered - launched) / 1e6;
    };
    for (auto _ : state) {
        for (int turn = 0; turn < 2; ++turn) {
            const bool own = (turn == 0) == ourTurnFirst;
            const auto ms = own ? launch({ appBinary() }) : launch({ peerBinary(), "--time", "3600" });
            if (!ms) return state.SkipWithError(own ? "the tray icon was not registered" : "KTeaTime's icon was not registered");
            (own ? ours : theirs).push_back(*ms);
        }
        ourTurnFirst = !ourTurnFirst;
    }
    session().startBus(true);
    state.counters["bexo_ms"] = median(ours);
    state.counters["kteatime_ms"] = median(theirs);
    state.counters["ratio"] = median(theirs) > 0 ? median(ours) / median(theirs) : 0;
}
BENCHMARK(BM_LaunchToTrayIconBesideKTeaTime)->Arg(0)->Arg(1)->Iterations(15)->Unit(benchmark::kMillisecond);

void BM_IdleMemoryAfterFiveSeconds(benchmark::State& state)
{
    if (!session().ready()) return state.SkipWithError("no Xvfb, dbus-daemon or tray watcher");
    long pss = -1;
    for (auto _ : state) {
        Child app = spawn({ appBinary() }, session().environment());
        if (!session().nextRegistration(10)) {
            stop(app);
            return state.SkipWithError("the tray icon was not registered");
        }
        std::this_thread::sleep_for(std::chrono::seconds(5));
        pss = pssKiB(app.pid);
        stop(app);
    }
    state.counters["PSS_MiB"] = static_cast<double>(pss) / 1024.0;
}
BENCHMARK(BM_IdleMemoryAfterFiveSeconds)->Iterations(1)->Unit(benchmark::kSecond);

// What the threads of a process did over a watch. A wakeup is a sleep that
// ended (a voluntary context switch); a preemption is the scheduler taking
// the processor from a thread that could have run on (a busy machine makes
// those, not the app). Wakeups are split by thread: the main thread (the
// one whose id is the process id: the timers run there), Qt's X event
// reader, Qt's D-Bus thread and Qt's painting pool.
struct Switches {
    long long wakeups = 0;
    long long preemptions = 0;
    long long main = 0;
    long long xEvents = 0;
    long long bus = 0;
    long long painting = 0;
};

struct ThreadCounts {
    std::string name;
    long long wakeups = 0;
    long long preemptions = 0;
};

// Each thread of `pid` now, by thread id.
std::map<std::string, ThreadCounts> threadCounts(pid_t pid)
{
    std::map<std::string, ThreadCounts> threads;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        ThreadCounts counts;
        std::getline(std::ifstream(task.path() / "comm"), counts.name);
        std::ifstream in(task.path() / "status");
        std::string key;
        while (in >> key) {
            if (key == "voluntary_ctxt_switches:")
                in >> counts.wakeups;
            else if (key == "nonvoluntary_ctxt_switches:")
                in >> counts.preemptions;
            in.ignore(1 << 12, '\n');
        }
        threads[task.path().filename().string()] = counts;
    }
    return threads;
}

// What happened between two readings: a thread born in between counts
// whole; one gone in between (a pool thread that expired) took its count
// with it.
Switches switchesBetween(
    const std::map<std::string, ThreadCounts>& before, const std::map<std::string, ThreadCounts>& after, pid_t pid)
{
    Switches total;
    for (const auto& [id, counts] : after) {
        const auto earlier = before.find(id);
        const long long wakeups = counts.wakeups - (earlier == before.end() ? 0 : earlier->second.wakeups);
        total.wakeups += wakeups;
        total.preemptions += counts.preemptions - (earlier == before.end() ? 0 : earlier->second.preemptions);
        if (id == std::to_string(pid))
            total.main += wakeups;
        else if (counts.name == "QXcbEventQueue")
            total.xEvents += wakeups;
        else if (counts.name == "QDBusConnection")
            total.bus += wakeups;
        else if (counts.name.rfind("Thread (pooled)", 0) == 0)
            total.painting += wakeups;
    }
    return total;
}

double secondsFromEnvironment(const char* name, double fallback)
{
    const char* text = std::getenv(name);
    return text ? std::atof(text) : fallback;
}

// A launched app whose tray icon is registered and whose start-up has
// settled; none when it did not come up.
std::optional<Child> settledApp()
{
    Child app = spawn({ appBinary() }, session().environment());
    if (!session().nextRegistration(10)) {
        stop(app);
        return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::seconds(5));
    return app;
}

long long cpuTicks(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), {});
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(stat.substr(close + 2));
    std::string skip;
    long long user = 0, system = 0;
    for (int i = 0; i < 11; ++i) fields >> skip; // state … cmajflt
    fields >> user >> system;
    return user + system;
}

// The time a process's threads have run, in nanoseconds (the scheduler's
// own count, finer than the clock ticks of /proc/PID/stat).
long long cpuNanoseconds(pid_t pid)
{
    long long total = 0;
    std::error_code error;
    for (const auto& task :
        std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream in(task.path() / "schedstat");
        long long ran = 0;
        if (in >> ran) total += ran;
    }
    return total;
}

enum class Scene { idle, timerWithPill, timerWithoutPill, timerWithPopover };

// Asks the running app over the session bus, as a user's terminal would.
void runClient(const std::vector<std::string>& argv)
{
    Child client = spawn(argv, session().environment());
    waitpid(client.pid, nullptr, 0);
    close(client.out);
}

void wakeupsOver(benchmark::State& state, double seconds, Scene scene)
{
    if (!session().ready()) return state.SkipWithError("no Xvfb, dbus-daemon or tray watcher");
    session().setPreferences(scene == Scene::timerWithoutPill ? R"(,"vesk.pill.on":false)" : "");
    Switches app {}, x {};
    double cpuPercent = 0, xCpuPercent = 0;
    for (auto _ : state) {
        auto launched = settledApp();
        if (!launched) return state.SkipWithError("the tray icon was not registered");
        if (scene != Scene::idle) {
            runClient({ appBinary(), "start", "60" });
            std::this_thread::sleep_for(std::chrono::seconds(2));
        }
        if (scene == Scene::timerWithPopover) {
            // A second launch hands over to the first, which opens its popover.
            runClient({ appBinary() });
            std::this_thread::sleep_for(std::chrono::seconds(2));
        }
        const auto before = threadCounts(launched->pid);
        const auto xBefore = threadCounts(session().xServer());
        const long long cpuBefore = cpuNanoseconds(launched->pid);
        const long long xCpuBefore = cpuNanoseconds(session().xServer());
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        const auto after = threadCounts(launched->pid);
        const auto xAfter = threadCounts(session().xServer());
        const long long cpuAfter = cpuNanoseconds(launched->pid);
        const long long xCpuAfter = cpuNanoseconds(session().xServer());
        app = switchesBetween(before, after, launched->pid);
        x = switchesBetween(xBefore, xAfter, session().xServer());
        cpuPercent = 100.0 * static_cast<double>(cpuAfter - cpuBefore) / 1e9 / seconds;
        xCpuPercent = 100.0 * static_cast<double>(xCpuAfter - xCpuBefore) / 1e9 / seconds;
        stop(*launched);
    }
    session().setPreferences("");
    const auto perSecond = [seconds](long long count) { return static_cast<double>(count) / seconds; };
    state.counters["wakeups"] = static_cast<double>(app.wakeups);
    state.counters["wakeups_per_s"] = perSecond(app.wakeups);
    state.counters["main_per_s"] = perSecond(app.main);
    state.counters["qt_x_thread_per_s"] = perSecond(app.xEvents);
    state.counters["qt_dbus_thread_per_s"] = perSecond(app.bus);
    state.counters["painting_pool_per_s"] = perSecond(app.painting);
    state.counters["preemptions_per_s"] = perSecond(app.preemptions);
    state.counters["x_server_per_s"] = perSecond(x.wakeups);
    state.counters["cpu_percent"] = cpuPercent;
    state.counters["x_server_cpu_percent"] = xCpuPercent;
}

// Idle, nothing should wake the app at all. BEXO_BENCH_IDLE_SECONDS
// shortens the 120 s watch.
void BM_IdleContextSwitches(benchmark::State& state)
{
    wakeupsOver(state, secondsFromEnvironment("BEXO_BENCH_IDLE_SECONDS", 120), Scene::idle);
}
BENCHMARK(BM_IdleContextSwitches)->Iterations(1)->Unit(benchmark::kSecond);

// One timer running with the floating pill shown (the default): the
// 0.25 s tick and the pill's redraw once a second.
void BM_RunningTimerContextSwitches(benchmark::State& state)
{
    wakeupsOver(state, secondsFromEnvironment("BEXO_BENCH_RUNNING_SECONDS", 30), Scene::timerWithPill);
}
BENCHMARK(BM_RunningTimerContextSwitches)->Iterations(1)->Unit(benchmark::kSecond);

void BM_RunningTimerWithoutPillContextSwitches(benchmark::State& state)
{
    wakeupsOver(state, secondsFromEnvironment("BEXO_BENCH_RUNNING_SECONDS", 30), Scene::timerWithoutPill);
}
BENCHMARK(BM_RunningTimerWithoutPillContextSwitches)->Iterations(1)->Unit(benchmark::kSecond);

// One timer running with the popover held open on its card.
void BM_OpenPopoverContextSwitches(benchmark::State& state)
{
    wakeupsOver(state, secondsFromEnvironment("BEXO_BENCH_RUNNING_SECONDS", 30), Scene::timerWithPopover);
}
BENCHMARK(BM_OpenPopoverContextSwitches)->Iterations(1)->Unit(benchmark::kSecond);

// The peer the CPU figures stand beside: KTeaTime, a tray tea timer
// (BEXO_BENCH_PEER names another build of it).
std::string peerBinary()
{
    const char* other = std::getenv("BEXO_BENCH_PEER");
    return other && *other ? other : "/usr/bin/kteatime";
}

// The CPU a settled process takes over `seconds`, in percent of a core.
double cpuPercentOver(pid_t pid, double seconds)
{
    const long long before = cpuNanoseconds(pid);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return 100.0 * static_cast<double>(cpuNanoseconds(pid) - before) / 1e9 / seconds;
}

double median(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The app's CPU beside KTeaTime's in one run, the two in turn on the same
// X server, bus and tray host, each watched over BEXO_BENCH_PEER_SECONDS
// (60 s): argument 0, a timer running with the pill shown, beside a tea
// brewing; 1, the same with the popover held open, beside a tea brewing
// with its tray icon clicked (its menu of teas shown). Each iteration is
// one pair; the counters are the medians of the pairs and of their ratios.
void BM_CpuBesideKTeaTime(benchmark::State& state)
{
    if (!session().ready()) return state.SkipWithError("no Xvfb, dbus-daemon or tray watcher");
    if (access(peerBinary().c_str(), X_OK) != 0) return state.SkipWithError("no KTeaTime to stand beside");
    const bool popover = state.range(0) == 1;
    const double seconds = secondsFromEnvironment("BEXO_BENCH_PEER_SECONDS", 60);
    std::vector<double> ours, theirs, ratios;
    for (auto _ : state) {
        // The app keeps its running timers, so each pair starts from none:
        // otherwise every pair would run one more than the last.
        session().setPreferences("");
        auto app = settledApp();
        if (!app) return state.SkipWithError("the tray icon was not registered");
        runClient({ appBinary(), "start", "60" });
        std::this_thread::sleep_for(std::chrono::seconds(2));
        if (popover) {
            runClient({ appBinary() });
            std::this_thread::sleep_for(std::chrono::seconds(2));
        }
        const double own = cpuPercentOver(app->pid, seconds);
        stop(*app);

        Child peer = spawn({ peerBinary(), "--time", "3600" }, session().environment());
        if (!session().nextRegistration(10)) {
            stop(peer);
            return state.SkipWithError("KTeaTime's tray icon was not registered");
        }
        std::this_thread::sleep_for(std::chrono::seconds(5));
        if (popover) {
            session().clickTrayIcon();
            std::this_thread::sleep_for(std::chrono::seconds(2));
        }
        const double peers = cpuPercentOver(peer.pid, seconds);
        stop(peer);

        ours.push_back(own);
        theirs.push_back(peers);
        if (peers > 0) ratios.push_back(own / peers);
    }
    state.counters["bexo_cpu_percent"] = median(ours);
    state.counters["kteatime_cpu_percent"] = median(theirs);
    state.counters["ratio"] = median(ratios);
    state.counters["ratio_min"] = ratios.empty() ? 0 : *std::min_element(ratios.begin(), ratios.end());
    state.counters["ratio_max"] = ratios.empty() ? 0 : *std::max_element(ratios.begin(), ratios.end());
}
BENCHMARK(BM_CpuBesideKTeaTime)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kSecond);

// The X server as the benchmark sees it: which window is the popover and
// what one of its pixels shows.
class Screen {
public:
    explicit Screen(const std::string& display)
        : connection_(xcb_connect(display.c_str(), nullptr), xcb_disconnect)
    {
        if (xcb_connection_has_error(connection_.get())) return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root;
    }
    bool ready() const { return root_ != 0; }

    struct Window {
        xcb_window_t id = 0;
        int x = 0, y = 0, width = 0, height = 0;
    };
    // The shown top-level window as wide as the popover, if there is one.
    std::optional<Window> popover()
    {
        xcb_connection_t* c = connection_.get();
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, root_), nullptr), std::free);
        if (!tree) return std::nullopt;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
                xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr), std::free);
            if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
            std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
                xcb_get_geometry_reply(c, xcb_get_geometry(c, children[i]), nullptr), std::free);
            if (geometry && geometry->width >= 360 && geometry->width < 480 && geometry->height > 120)
                return Window { children[i], geometry->x, geometry->y, geometry->width, geometry->height };
        }
        return std::nullopt;
    }
    // The shown top-level window that covers a whole screen of this size.
    std::optional<Window> covering(int width, int height)
    {
        xcb_connection_t* c = connection_.get();
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, root_), nullptr), std::free);
        if (!tree) return std::nullopt;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = xcb_query_tree_children_length(tree.get()) - 1; i >= 0; --i) {
            std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
                xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr), std::free);
            if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
            std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
                xcb_get_geometry_reply(c, xcb_get_geometry(c, children[i]), nullptr), std::free);
            if (geometry && geometry->width == width && geometry->height == height)
                return Window { children[i], geometry->x, geometry->y, geometry->width, geometry->height };
        }
        return std::nullopt;
    }
    bool shown(xcb_window_t window)
    {
        xcb_connection_t* c = connection_.get();
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr), std::free);
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    }
    // What the screen shows in a column `height` pixels down from (x, top),
    // without alpha.
    std::vector<std::uint32_t> column(int x, int top, int height)
    {
        xcb_connection_t* c = connection_.get();
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
            xcb_get_image_reply(c,
                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, std::int16_t(x), std::int16_t(top), 1,
                    std::uint16_t(height), ~0u),
                nullptr),
            std::free);
        if (!image || xcb_get_image_data_length(image.get()) < height * 4) return {};
        std::vector<std::uint32_t> out(std::size_t(height), 0);
        std::memcpy(out.data(), xcb_get_image_data(image.get()), out.size() * 4);
        for (auto& pixel : out) pixel &= 0xFFFFFF;
        return out;
    }
    // The pixel of `window` at (x, y); none while the window shows nothing.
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
        return value;
    }

private:
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection_;
    xcb_window_t root_ = 0;
};

template <class Check> bool waitFor(double seconds, Check check)
{
    const long long deadline = monotonicNanoseconds() + static_cast<long long>(seconds * 1e9);
    while (monotonicNanoseconds() < deadline) {
        if (check()) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

// A click on the tray icon that opens the popover again (it was open
// before and was closed with a click): the time until the popover's first
// frame shows on the X server, read as a pixel of the popover's padding
// that takes its painted colour. Argument 1: with a timer running.
void BM_ReopenPopoverClickToFirstFrame(benchmark::State& state)
{
    if (!session().ready()) return state.SkipWithError("no Xvfb, dbus-daemon or tray watcher");
    Screen screen(session().display());
    if (!screen.ready()) return state.SkipWithError("no connection to the X server");
    auto app = settledApp();
    if (!app) return state.SkipWithError("the tray icon was not registered");
    if (state.range(0) == 1) {
        runClient({ appBinary(), "start", "60" });
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    std::optional<Screen::Window> popover;
    session().clickTrayIcon();
    if (!waitFor(10, [&] { return (popover = screen.popover()).has_value(); })) {
        stop(*app);
        return state.SkipWithError("the popover did not show");
    }
    // The left padding, half way down: the same colour whatever the card shows.
    const int probeX = 6;
    const int probeY = popover->height / 2;
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const std::optional<std::uint32_t> painted = screen.pixel(popover->id, probeX, probeY);
    for (auto _ : state) {
        session().clickTrayIcon();
        if (!painted || !waitFor(5, [&] { return !screen.shown(popover->id); })) {
            stop(*app);
            return state.SkipWithError("the popover did not close");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const std::optional<long long> clicked = session().clickTrayIcon();
        long long firstFrame = 0;
        const bool drawn = clicked && waitFor(5, [&] {
            if (screen.pixel(popover->id, probeX, probeY) != painted) return false;
            firstFrame = monotonicNanoseconds();
            return true;
        });
        if (!drawn) {
            stop(*app);
            return state.SkipWithError("the popover's first frame did not show");
        }
        state.SetIterationTime(static_cast<double>(firstFrame - *clicked) / 1e9);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    stop(*app);
}
BENCHMARK(BM_ReopenPopoverClickToFirstFrame)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

void BM_TerminateToExit(benchmark::State& state)
{
    if (!session().ready()) return state.SkipWithError("no Xvfb, dbus-daemon or tray watcher");
    for (auto _ : state) {
        auto app = settledApp();
        if (!app) return state.SkipWithError("the tray icon was not registered");
        const long long signalled = monotonicNanoseconds();
        kill(app->pid, SIGTERM);
        waitpid(app->pid, nullptr, 0);
        state.SetIterationTime(static_cast<double>(monotonicNanoseconds() - signalled) / 1e9);
        close(app->out);
    }
}
BENCHMARK(BM_TerminateToExit)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The stored timers of a user with `count` timers running for a day, as the
// preferences file holds them.
std::string runningTimersValue(int count)
{
    using namespace bexo;
    const Instant now = bexo::SystemClock().now();
    TimerCollectionSnapshot doc;
    for (int i = 0; i < count; ++i) {
        TimerSnapshot s;
        s.id = Uuid::random();
        s.name = "Tea " + std::to_string(i);
        s.armed = s.remaining = s.runLength = 86400;
        s.phase = TimerPhase::running;
        s.endsAt = s.phaseEnd = now + 86400 + i;
        s.phaseStart = now + i;
        s.runID = Uuid::random();
        doc.slots.push_back(s);
    }
    doc.focusedID = doc.slots.front().id;
    const Bytes stored = *doc.encoded();
    return R"(,"vesk.timers":{"$data":")" + base64Encode(std::vector<std::uint8_t>(stored.begin(), stored.end()))
        + R"("})";
}

// A user with 1,000 timers running: the app's CPU while nothing else
// happens (must stay under 1 % of a core), then one pause and one start
// asked from a terminal, each timed from the client's launch to its exit
// (the client's own start-up included; the answer must come in 50 ms).
void BM_ThousandTimersIdleAndActions(benchmark::State& state)
{
    if (!session().ready()) return state.SkipWithError("no Xvfb, dbus-daemon or tray watcher");
    session().setPreferences(runningTimersValue(1000));
    const double seconds = secondsFromEnvironment("BEXO_BENCH_RUNNING_SECONDS", 30);
    double cpuPercent = 0, pauseMs = 0, startMs = 0, versionMs = 0;
    const auto timed = [](const std::vector<std::string>& argv) {
        const long long began = monotonicNanoseconds();
        runClient(argv);
        return static_cast<double>(monotonicNanoseconds() - began) / 1e6;
    };
    for (auto _ : state) {
        auto app = settledApp();
        if (!app) return state.SkipWithError("the tray icon was not registered");
        const long long cpuBefore = cpuTicks(app->pid);
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        cpuPercent = 100.0 * static_cast<double>(cpuTicks(app->pid) - cpuBefore)
            / static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds;
        versionMs = timed({ appBinary(), "--version" }); // the client alone, nothing asked
        pauseMs = timed({ appBinary(), "pause" });
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        startMs = timed({ appBinary(), "start" });
        stop(*app);
    }
    session().setPreferences("");
    state.counters["cpu_percent"] = cpuPercent;
    state.counters["client_alone_ms"] = versionMs;
    state.counters["pause_ms"] = pauseMs;
    state.counters["start_ms"] = startMs;
}
BENCHMARK(BM_ThousandTimersIdleAndActions)->Iterations(1)->Unit(benchmark::kSecond);

// The bytes a process has written so far (the app's: its requests to the
// X server, its pictures among them when they go over the socket).
long long writtenBytes(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/io");
    std::string key;
    long long value = 0;
    while (in >> key >> value)
        if (key == "wchar:") return value;
    return -1;
}

// The memory only the process maps (its heap and its own pages, not what
// it shares with the X server), in MiB.
double privateMiB(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string key;
    long long kib = 0, total = 0;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        if (fields >> key >> kib && (key == "Private_Clean:" || key == "Private_Dirty:")) total += kib;
    }
    return static_cast<double>(total) / 1024.0;
}

// A user whose Pomodoro focus block ends `seconds` from now, with the
// break screen on.
std::string focusEndingIn(double seconds)
{
    using namespace bexo;
    const Instant now = bexo::SystemClock().now();
    TimerCollectionSnapshot doc;
    TimerSnapshot s;
    s.id = Uuid::random();
    s.name = "Focus";
    s.armed = s.runLength = 25 * 60;
    s.remaining = seconds;
    s.phase = TimerPhase::running;
    s.pomodoroActive = true;
    s.pomodoroPhase = PomodoroPhase::work;
    s.endsAt = s.phaseEnd = now + seconds;
    s.phaseStart = now + seconds - 25 * 60;
    s.runID = Uuid::random();
    doc.slots.push_back(s);
    doc.focusedID = s.id;
    const Bytes stored = *doc.encoded();
    return R"(,"vesk.breakScreen":true,"vesk.notifications":false,"vesk.timers":{"$data":")"
        + base64Encode(std::vector<std::uint8_t>(stored.begin(), stored.end())) + R"("})";
}

// A focus block ends and the break screen rises over the whole screen:
// the time from the phase's end to the screen's first painted pixel, and
// the bytes the app wrote from then until the rise has settled (one
// second), nearly all of them to the X server; the time to its first ink
// (the first pixel of its texts or buttons, down the column where the text
// begins); and the private memory the app took meanwhile. Arguments: the
// screen's width and height, and 1 to let Qt share the pictures through
// MIT-SHM (BEXO_MITSHM=1).
void BM_BreakScreenFirstPixel(benchmark::State& state)
{
    const std::string size = std::to_string(state.range(0)) + "x" + std::to_string(state.range(1));
    Session& desk = sessionOfSize(size);
    if (!desk.ready()) return state.SkipWithError("no Xvfb, dbus-daemon or tray watcher");
    Screen screen(desk.display());
    if (!screen.ready()) return state.SkipWithError("no connection to the X server");
    const std::vector<std::string> shared
        = state.range(2) == 1 ? std::vector<std::string> { "BEXO_MITSHM=1" } : std::vector<std::string> {};
    double megabytes = 0, inkMs = 0, privateGrowth = 0;
    for (auto _ : state) {
        constexpr double lead = 4;
        desk.setPreferences(focusEndingIn(lead));
        const long long ends = monotonicNanoseconds() + static_cast<long long>(lead * 1e9);
        Child app = spawn({ appBinary() }, desk.environmentWith(shared));
        if (!desk.nextRegistration(10)) {
            stop(app);
            return state.SkipWithError("the tray icon was not registered");
        }
        std::this_thread::sleep_for(
            std::chrono::nanoseconds(std::max(0LL, ends - monotonicNanoseconds() - 300000000LL)));
        const long long bytesBefore = writtenBytes(app.pid);
        const double privateBefore = privateMiB(app.pid);
        const int width = int(state.range(0)), height = int(state.range(1));
        std::optional<Screen::Window> panel;
        long long firstPixel = 0, firstInk = 0;
        std::uint32_t wash = 0;
        // What the screen shows at (40, 40), inside the break screen and
        // clear of its texts: the wash.
        const bool shown = waitFor(10, [&] {
            if (!panel) panel = screen.covering(width, height);
            if (!panel) return false;
            const auto pixel = screen.column(40, 40, 1);
            if (pixel.empty() || pixel.front() == 0) return false;
            firstPixel = monotonicNanoseconds();
            wash = pixel.front();
            return true;
        });
        if (!shown) {
            stop(app);
            return state.SkipWithError("no break screen showed");
        }
        // The text column's left edge lies 112 points in; its label,
        // headline and Continue cross x = 132.
        const bool inked = waitFor(10, [&] {
            const auto down = screen.column(132, 0, height);
            if (std::none_of(down.begin(), down.end(), [&](std::uint32_t p) { return p != wash; })) return false;
            firstInk = monotonicNanoseconds();
            return true;
        });
        if (!inked) {
            stop(app);
            return state.SkipWithError("the break screen's texts never showed");
        }
        state.SetIterationTime(static_cast<double>(std::max(0LL, firstPixel - ends)) / 1e9);
        inkMs += static_cast<double>(std::max(0LL, firstInk - ends)) / 1e6;
        std::this_thread::sleep_for(std::chrono::seconds(1));
        megabytes = static_cast<double>(writtenBytes(app.pid) - bytesBefore) / 1e6;
        privateGrowth += privateMiB(app.pid) - privateBefore;
        stop(app);
    }
    desk.setPreferences("");
    state.counters["written_mb"] = megabytes;
    const double runs = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["first_ink_ms"] = inkMs / runs;
    state.counters["private_mib_growth"] = privateGrowth / runs;
}
BENCHMARK(BM_BreakScreenFirstPixel)
    ->Args({ 1600, 1000, 0 })
    ->Args({ 1600, 1000, 1 })
    ->Args({ 3840, 2160, 0 })
    ->Args({ 3840, 2160, 1 })
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
