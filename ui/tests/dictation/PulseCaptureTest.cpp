// The whole road of dictation on a private PulseAudio server: a pipe source
// fed from the recorded fixture is the default input, Qt Multimedia captures
// it, the capture hands the buffers to PocketSphinx and the words reach the
// field. Skips, saying why, where no server can start.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>

#include "DictationFixture.h"
#include "QtTestApplication.h"
#include "app/dictation/FieldDictationSession.h"
#include "app/dictation/SpeechCapture.h"
#include "core/foundation/Log.h"
#include "platform/linux/QtMainThreadPost.h"
#include "platform/linux/QtScheduler.h"
#include "ui/dictation/PocketSphinxRecognizer.h"
#include "ui/dictation/QtAudioEngine.h"

extern char** environ;

namespace bexo {
namespace {

namespace fs = std::filesystem;

// Gives the first executable match in PATH order, or nothing. Both callers need the full path,
// because posix_spawn does no search of its own.
std::optional<std::string> onPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::string rest = path ? path : "/usr/bin:/bin";
    for (std::size_t at = 0; at <= rest.size();) {
        // The last entry has no colon after it, so find gives npos and min turns that into the end
        // of the string. For "/a:/b" the pieces end at 2 and 5, and at then becomes 6, which stops
        // the loop.
        const std::size_t end = std::min(rest.find(':', at), rest.size());
        const fs::path candidate = fs::path(rest.substr(at, end - at)) / program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
        at = end + 1;
    }
    return std::nullopt;
}

// A PulseAudio server of the test's own, in a temporary folder, whose
// default source is a pipe.
class PulseServer {
public:
    ~PulseServer()
    {
        // The test matters because kill with -1 would signal every process the user may signal.
        // The server is waited for before its folder is removed, since its socket, pipe and log
        // lie in there.
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
        std::error_code ignored;
        if (!dir_.empty()) fs::remove_all(dir_, ignored);
    }

    // Empty on success, else why it could not start.
    std::string start()
    {
        const auto program = onPath("pulseaudio");
        if (!program) return "pulseaudio is not installed";
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char folder[] = "/tmp/bexo-pulse-XXXXXX";
        if (!::mkdtemp(folder)) return "no temporary folder";
        dir_ = folder;
        const std::string script = (dir_ / "test.pa").string();
        // The stream is a temporary, so the script is flushed and closed at the end of this
        // statement, before the server is spawned to read it.
        std::ofstream(script) << "load-module module-native-protocol-unix socket=" << socket()
                              << " auth-anonymous=1\n"
                              << "load-module module-null-sink\n"
                              << "load-module module-pipe-source source_name=fixture file=" << fifo()
                              << " format=s16le rate=16000 channels=1\n"
                              << "set-default-source fixture\n";
        // This list replaces the whole environment, which keeps the user's own PulseAudio settings
        // and runtime folder away from the server.
        std::vector<std::string> env { "HOME=" + dir_.string(), "XDG_RUNTIME_DIR=" + dir_.string(),
            "XDG_CONFIG_HOME=" + (dir_ / "config").string(), "PATH=/usr/bin:/bin" };
        // Staying in the foreground keeps pid_ the server's own process, which the destructor
        // signals and waits for. The negative idle time stops the server from leaving while no
        // client is connected.
        std::vector<std::string> args { *program, "-n", "-F", script, "--daemonize=no", "--exit-idle-time=-1",
            "--disable-shm=yes", "--use-pid-file=no", "--log-target=file:" + (dir_ / "log").string() };
        std::vector<char*> argv, envp;
        // The pointers lead into the strings of args and env, so neither vector may change before
        // the spawn. Both lists end with a null pointer, as posix_spawn requires.
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        if (::posix_spawn(&pid_, program->c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) {
            // After a failed spawn the value of pid_ is not to be relied on, so it is set back to
            // mean no child.
            pid_ = -1;
            return "pulseaudio did not start";
        }
        // 100 rounds of 50 ms make the 5 s named below. Both the socket and the pipe must exist,
        // because clients need the first and feed the second.
        for (int i = 0; i < 100; ++i) {
            std::error_code ignored;
            if (fs::exists(socket(), ignored) && fs::exists(fifo(), ignored)) return {};
            int status = 0;
            // With WNOHANG the call gives 0 while the server runs. When it gives the pid the child
            // has been reaped, and pid_ is cleared so that the destructor does not signal a number
            // that may since belong to another process.
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return "pulseaudio exited at start";
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // Here pid_ stays set, so the destructor still ends the slow server.
        return "pulseaudio did not open its socket within 5 s";
    }

    // Runs pactl against this server; answers whether it succeeded.
    bool pactl(std::vector<std::string> args) const
    {
        const auto program = onPath("pactl");
        if (!program) return false;
        args.insert(args.begin(), *program);
        // PULSE_SERVER ties the command to this server; without it pactl would look for the user's
        // own and could change the default input there.
        std::vector<std::string> env { "PULSE_SERVER=unix:" + socket(), "HOME=" + dir_.string() };
        std::vector<char*> argv, envp;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        pid_t child = -1;
        // Its answers (module numbers) are not the test's output.
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        const int spawned = ::posix_spawn(&child, program->c_str(), &quiet, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&quiet);
        if (spawned != 0) return false;
        int status = 0;
        ::waitpid(child, &status, 0);
        // A pactl ended by a signal counts as failed, as does a nonzero exit code.
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    // These three paths are built from dir_, so they mean something only once start() has made the
    // folder.
    std::string folder() const { return dir_.string(); }
    std::string socket() const { return (dir_ / "native").string(); }
    std::string fifo() const { return (dir_ / "fixture.fifo").string(); }

private:
    fs::path dir_;
    pid_t pid_ = -1;
};

// Feeds silence, the fixture and silence into the pipe at twice real time.
std::thread feed(const std::string& fifo, std::vector<std::int16_t> fixture, std::atomic<bool>& stop)
{
    // The samples are moved into the thread, but stop is held by reference, so the caller has to
    // join before its flag goes out of scope.
    return std::thread([fifo, fixture = std::move(fixture), &stop] {
        // Without O_NONBLOCK, opening a pipe that has no reader would block for good. With it the
        // open fails and the thread ends without feeding anything, and a full pipe makes write
        // return at once.
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd < 0) return;
        // At 16 kHz this is half a second of silence ahead of the phrase; the 64000 zeros after it
        // are 4 s, the pause that lets dictation end by itself.
        std::vector<std::int16_t> audio(8000, 0);
        audio.insert(audio.end(), fixture.begin(), fixture.end());
        audio.insert(audio.end(), 16000 * 4, 0);
        // 1024 samples are 64 ms of sound, and the sleep of 32 ms after each block gives the
        // doubled speed.
        for (std::size_t at = 0; at < audio.size() && !stop; at += 1024) {
            const std::size_t n = std::min<std::size_t>(1024, audio.size() - at);
            const char* bytes = reinterpret_cast<const char*>(audio.data() + at);
            std::size_t left = n * 2;
            while (left > 0 && !stop) {
                const ssize_t wrote = ::write(fd, bytes, left);
                // A write may take only part of the block, so the rest is tried again from where
                // it stopped. When nothing was taken the thread sleeps briefly and looks at stop
                // again, so a stalled reader cannot keep join waiting.
                if (wrote > 0) {
                    bytes += wrote;
                    left -= static_cast<std::size_t>(wrote);
                } else {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(32));
        }
        ::close(fd);
    });
}

// Wires a capture and a dictation session together as one desktop field would have them, and
// records what they hand over. The callbacks hold a pointer to this object, so it must stay where
// it was made. Nothing here runs an event loop by itself; a test has to call runUntil for queued
// work to proceed.
struct DesktopCapture {
    std::shared_ptr<QtScheduler> scheduler = std::make_shared<QtScheduler>();
    std::shared_ptr<SystemClock> clock = std::make_shared<SystemClock>();
    std::shared_ptr<SpeechCapture> capture;
    std::shared_ptr<FieldDictationSession> dictation;
    std::vector<std::string> fieldGot;
    std::optional<std::string> committed;

    DesktopCapture()
    {
        SpeechCapture::Dependencies captureDeps;
        captureDeps.scheduler = scheduler;
        captureDeps.clock = clock;
        captureDeps.postToMain = qtMainThreadPost();
        captureDeps.makeEngine = [] { return std::make_shared<QtAudioEngine>(); };
        // The capture comes first because the session takes it as its audio. The attach below then
        // gives the capture its session, which closes the circle.
        capture = SpeechCapture::make(captureDeps);
        FieldDictationSession::Dependencies deps;
        deps.scheduler = scheduler;
        deps.clock = clock;
        deps.postToMain = qtMainThreadPost();
        deps.recognizers = std::make_shared<PocketSphinxRecognizerFactory>();
        deps.audio = capture;
        deps.clearDictateHotkey = [] { };
        dictation = FieldDictationSession::make(deps);
        capture->attach(dictation);
        dictation->setSilenceStop([this](std::string text) { committed = text; });
    }
    // Halts in the destructor's body, while fieldGot and committed, which the callbacks write to,
    // still exist.
    ~DesktopCapture() { dictation->haltKeepingText("test"); }

    void begin()
    {
        dictation->noteFieldPresent();
        dictation->begin([] { return std::string(); }, [this](std::string text) { fieldGot.push_back(text); });
    }
    // Runs the event loop until `done` or the time is up: a deadline far
    // beyond what a quiet machine needs, so a loaded one keeps it too.
    bool runUntil(const std::function<bool()>& done, int milliseconds)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < milliseconds) {
            // Handles events for up to 20 ms a round; the short sleep after it keeps the loop from
            // using a whole core.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        // Asked once more, so a condition that came true in the last round counts even if the time
        // is up.
        return done();
    }
};

// One server for the suite: Qt's audio backend is made once per process
// and stays with the server it first met, so a test that started a server
// of its own after another test's had gone would go unheard.
struct PulseCaptureTest : testing::QtApplicationTest {
    static inline std::unique_ptr<PulseServer> server;
    static inline std::string notStarted; // why the server could not start
    static void SetUpTestSuite()
    {
        QtApplicationTest::SetUpTestSuite();
        server = std::make_unique<PulseServer>();
        notStarted = server->start();
        // A server that did not start is no failure here: the reason is kept and the tests that
        // need the server skip with it. The variables below must be set before the first test
        // touches Qt audio, since the backend stays with the server it first met.
        if (!notStarted.empty()) return;
        ::setenv("PULSE_SERVER", ("unix:" + server->socket()).c_str(), 1);
        ::setenv("PULSE_CLIENTCONFIG", "/dev/null", 1);
    }
    static void TearDownTestSuite() { server.reset(); }
};

TEST_F(PulseCaptureTest, TheCaptureDeliversThePipedFixtureToTheRecognizer)
{
    const auto fixture = dictationFixture();
    if (fixture.empty()) GTEST_SKIP() << "no " << kDictationFixture << " (package pocketsphinx-testdata)";
    if (!PocketSphinxModel::installed()) GTEST_SKIP() << "no en-us model (package pocketsphinx-en-us)";
    if (!notStarted.empty()) GTEST_SKIP() << "no PulseAudio server here: " << notStarted;
    PulseServer& server = *PulseCaptureTest::server;

    DesktopCapture desktop;
    ASSERT_TRUE(desktop.dictation->showsMic);
    desktop.begin();
    // Waits for either outcome, so a failed start ends the wait early and the next assertion tells
    // the two apart.
    ASSERT_TRUE(desktop.runUntil([&] { return desktop.dictation->listening() || desktop.dictation->showListenFailure; }, 30000));
    ASSERT_TRUE(desktop.dictation->listening()) << "the capture did not start";
    // This is the format the server's script gives its pipe source.
    EXPECT_EQ(desktop.capture->tappedFormat(), (AudioFormat { 16000, 1 }));

    // Feeding starts only once the session listens; otherwise the start of the phrase could pass
    // before the capture is there to hear it.
    std::atomic<bool> stop { false };
    auto feeder = feed(server.fifo(), fixture, stop);
    // The pause after the phrase ends dictation and hands the words over.
    const bool heard = desktop.runUntil([&] { return desktop.committed.has_value(); }, 60000);
    // The thread is stopped and joined before any assertion, because a failing ASSERT returns from
    // the test and destroying a joinable thread terminates the process.
    stop = true;
    feeder.join();
    ASSERT_TRUE(heard) << "heard so far: " << (desktop.fieldGot.empty() ? "" : desktop.fieldGot.back());
    EXPECT_EQ(*desktop.committed, "go forward ten meters");
    EXPECT_FALSE(desktop.dictation->listening());
}

TEST_F(PulseCaptureTest, WhenTheInputGoesTheCaptureFollowsTheNewDefaultWithoutANewSession)
{
    const auto fixture = dictationFixture();
    if (fixture.empty()) GTEST_SKIP() << "no " << kDictationFixture << " (package pocketsphinx-testdata)";
    if (!PocketSphinxModel::installed()) GTEST_SKIP() << "no en-us model (package pocketsphinx-en-us)";
    if (!onPath("pactl")) GTEST_SKIP() << "no pactl (package pulseaudio-utils)";
    if (!notStarted.empty()) GTEST_SKIP() << "no PulseAudio server here: " << notStarted;
    PulseServer& server = *PulseCaptureTest::server;
    // Declared before sinkScope and so destroyed after it: the old sink is back before the lines
    // and their lock are gone.
    std::vector<std::string> lines;
    std::mutex linesLock;
    // Put back however the test ends: a sink left behind would write to
    // this test's gone lines from every later test in the process.
    struct SinkScope {
        // setSink hands back the sink it replaces. It is kept here and restored by the destructor,
        // also when an ASSERT returns early.
        Log::Sink old;
        ~SinkScope() { Log::setSink(std::move(old)); }
    } sinkScope { Log::setSink([&](LogLevel, std::string_view category, std::string_view message) {
        std::lock_guard hold(linesLock);
        lines.push_back(std::string(category) + ": " + std::string(message));
    }) };
    // Looks for a whole line equal to "category: message", not for a part of one. The lock is
    // needed because messages may be logged from other threads.
    auto logged = [&](const std::string& line) {
        std::lock_guard hold(linesLock);
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };

    DesktopCapture desktop;
    desktop.begin();
    ASSERT_TRUE(desktop.runUntil([&] { return desktop.dictation->listening(); }, 30000));
    const int session = desktop.dictation->session();
    const std::string second = server.folder() + "/second.fifo";
    ASSERT_TRUE(server.pactl({ "load-module", "module-pipe-source", "source_name=second", "file=" + second,
        "format=s16le", "rate=16000", "channels=1" }));
    // The second source is the default before the first one goes, so there is an input to move to.
    // The server numbers modules from 0 in script order: protocol 0, null sink 1, pipe source 2.
    ASSERT_TRUE(server.pactl({ "set-default-source", "second" }));
    // The first input goes away (module 2 of the server's script).
    ASSERT_TRUE(server.pactl({ "unload-module", "2" }));
    // The same format on the new input: the tap stays, the session too.
    EXPECT_TRUE(desktop.runUntil([&] { return logged("dictation: route ignored 16000 Hz 1 ch"); }, 20000)) << [&] {
        // This runs only when the expectation fails, and then shows every line logged so far.
        std::lock_guard hold(linesLock);
        std::string all;
        for (const auto& line : lines) all += line + "\n";
        return all;
    }();
    // An unchanged number shows that the session went on through the change of input and was not
    // begun again.
    EXPECT_EQ(desktop.dictation->session(), session);
    ASSERT_TRUE(desktop.dictation->listening());

    std::atomic<bool> stop { false };
    // Only the second pipe is fed and the first source is unloaded, so the words can only come by
    // way of the new default.
    auto feeder = feed(second, fixture, stop);
    const bool heard = desktop.runUntil([&] { return desktop.committed.has_value(); }, 60000);
    stop = true;
    feeder.join();
    ASSERT_TRUE(heard) << "nothing was heard from the new default input";
    EXPECT_EQ(*desktop.committed, "go forward ten meters");
}

TEST_F(PulseCaptureTest, WithoutAnAudioServerItSaysItCannotListenInsteadOfHanging)
{
    if (!PocketSphinxModel::installed()) GTEST_SKIP() << "no en-us model (package pocketsphinx-en-us)";
    // This test has to stay the last of the suite: server is null from here on while notStarted
    // may still be empty, and the other tests would then use the missing server.
    server.reset(); // the suite's, if it started: gone, as on a machine without one
    ::setenv("PULSE_SERVER", "unix:/nonexistent/bexo-no-pulse", 1);
    ::setenv("PULSE_CLIENTCONFIG", "/dev/null", 1);
    DesktopCapture desktop;
    desktop.begin();
    EXPECT_TRUE(desktop.runUntil([&] { return desktop.dictation->showListenFailure; }, 10000));
    EXPECT_FALSE(desktop.dictation->listening());
    // After the failure the capture must hold no engine.
    EXPECT_EQ(desktop.capture->engine(), nullptr);
}

} // namespace
} // namespace bexo
