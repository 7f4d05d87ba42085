#pragma once
// A cloud engine for tests that records what the journal centre asks of it.
// Shared counters outlive the engine, which the centre owns and may drop.

#include <memory>
#include <string>
#include <vector>

#include "core/journal/cloud/JournalCloudEngine.h"

namespace bexo::testing {

struct CloudCalls {
    int made = 0;
    int starts = 0;
    int stops = 0;
    int waterQueues = 0;
    int kicks = 0;
    int sends = 0;
    std::vector<std::string> fetches;
    std::vector<JournalSnapshot> notes; // every noteLocal, in order
    JournalSnapshot firstMirror;
    std::string calls; // one letter per call: s start, w water, k kick, n note, e send
    bool syncAnswer = true;
};

class RecordingJournalCloud final : public JournalCloudEngine {
public:
    explicit RecordingJournalCloud(std::shared_ptr<CloudCalls> record)
        : record_(std::move(record))
    {
    }

    void start() override
    {
        running_ = true;
        ++record_->starts;
        record_->calls += 's';
    }
    void stop() override
    {
        running_ = false;
        ++record_->stops;
    }
    void noteLocal(const JournalSnapshot& snapshot) override
    {
        record_->notes.push_back(snapshot);
        record_->calls += 'n';
    }
    void queueWater() override
    {
        ++record_->waterQueues;
        record_->calls += 'w';
    }
    void kick() override
    {
        ++record_->kicks;
        record_->calls += 'k';
    }
    void sendChanges() override
    {
        ++record_->sends;
        record_->calls += 'e';
    }
    void fetchChanges(std::string_view trigger) override { record_->fetches.emplace_back(trigger); }
    void syncNow(std::function<void(bool)> done) override { done(record_->syncAnswer); }
    bool isRunning() const override { return running_; }

    // A factory whose engines report to `record`.
    static JournalCloudFactory factory(std::shared_ptr<CloudCalls> record)
    {
        return [record](const JournalSnapshot& mirror, JournalDevice, const std::filesystem::path&) {
            ++record->made;
            record->firstMirror = mirror;
            return std::make_unique<RecordingJournalCloud>(record);
        };
    }

private:
    std::shared_ptr<CloudCalls> record_;
    bool running_ = false;
};

} // namespace bexo::testing
