#pragma once
// The one place the UI tests get their application from, as Qt's own test
// main does: one QApplication for the process (offscreen in ctest), made at
// the first ask and kept until the last test has run, so that every test,
// run alone or in one process with all the others, meets the application
// the app has: one, for the whole run. A process holds one application
// object at a time, so no test makes its own beside it; a test that needs
// one of its own (on an X server it started, or to see what a later
// application gets) takes an OwnApplication, which ends the shared one
// first; the next ask makes it again.

#include <gtest/gtest.h>

#include <QApplication>

namespace bexo::testing {

namespace application_detail {

inline int argc = 1;
inline char name[] = "bexo-ui-tests";
inline char* argv[] = { name, nullptr };
inline QApplication* shared = nullptr;

// Delivers what the ending application still has queued. Qt stops its
// animation timer by a queued call once the last animation has gone; an
// application ended before that call ran leaves the timer marked running,
// and no animation in a later application of the process ever ticks.
inline void windDown()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents();
    }
}

inline void endShared()
{
    if (!shared) return;
    windDown();
    delete shared;
    shared = nullptr;
}

// Ends the shared application after the last test, while the test
// framework and the rest of the process are still whole.
struct Ending final : ::testing::Environment {
    void TearDown() override { endShared(); }
};
inline const bool registered = (::testing::AddGlobalTestEnvironment(new Ending), true);

// Ends the shared application before an own one is made.
struct SharedEnded {
    SharedEnded() { endShared(); }
};

} // namespace application_detail

// The process's application: the shared one, or the test's own while one
// is alive.
inline QApplication& sharedApplication()
{
    if (auto* running = qobject_cast<QApplication*>(QCoreApplication::instance())) return *running;
    application_detail::shared = new QApplication(application_detail::argc, application_detail::argv);
    return *application_detail::shared;
}

// A test's own application, for its scope: made after the shared one ended.
class OwnApplication : private application_detail::SharedEnded, public QApplication {
public:
    OwnApplication()
        : QApplication(application_detail::argc, application_detail::argv)
    {
    }
    ~OwnApplication() override { application_detail::windDown(); }
};

// A fixture base whose tests run on the shared application.
struct QtApplicationTest : ::testing::Test {
    static void SetUpTestSuite() { sharedApplication(); }
};

// The same for plain tests: `AppScope app;` at the top of the test.
struct AppScope {
    AppScope() { sharedApplication(); }
};

} // namespace bexo::testing
