#pragma once
// A journal cloud on an in-memory location, with its own worker, a main
// thread whose posted work the test runs, a test clock and a temporary
// state folder.

#include <stdlib.h>

#include <filesystem>
#include <future>
#include <memory>

#include "core/journal/cloud/JournalCloud.h"
#include "platform/MainThreadPost.h"
#include "platform/SerialQueue.h"
#include "platform/memory/MemorySyncLocation.h"

namespace bexo::testing {

struct JournalCloudRig {
    static constexpr Instant kNow = Instant::sinceReferenceDate(700653600.0);

    std::filesystem::path folder;
    std::shared_ptr<MemorySyncServer> server = std::make_shared<MemorySyncServer>();
    std::shared_ptr<MemorySyncLocation> location = std::make_shared<MemorySyncLocation>(server);
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>(kNow);
    PostedWork main;
    SerialQueue worker { "test.journal.cloud" };
    std::shared_ptr<JournalCloud> cloud;
    int merges = 0;
    std::optional<JournalSnapshot> merged;

    JournalCloudRig()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "bexo-cloud-test-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    ~JournalCloudRig()
    {
        if (cloud) cloud->stop();
        worker.sync();
        cloud.reset();
        worker.sync();
        std::filesystem::remove_all(folder);
    }

    JournalCloud& make(const JournalSnapshot& mirror = {})
    {
        if (cloud) cloud->stop();
        worker.sync();
        cloud = JournalCloud::make(mirror, JournalDevice::computer, folder,
            JournalCloud::Services { location, main.poster(), clock, [] { return Calendar("UTC"); }, &worker });
        cloud->onMerged = [this](const JournalSnapshot& s) {
            ++merges;
            merged = s;
        };
        return *cloud;
    }

    // Runs the worker and the main thread until both are quiet.
    void settle()
    {
        for (int i = 0; i < 20; ++i) {
            // Twice: work may queue a follow-up (a send after a fetch).
            worker.sync();
            worker.sync();
            if (main.runPosted() == 0) return;
        }
    }

    // Keeps the worker busy until release().
    void hold()
    {
        gate = std::promise<void>();
        auto released = gate.get_future().share();
        worker.async([released] { released.wait(); });
    }
    void release() { gate.set_value(); }

    std::vector<std::string> pending() const { return cloud->engine()->pendingSaves(); }

    std::promise<void> gate;
};

} // namespace bexo::testing
