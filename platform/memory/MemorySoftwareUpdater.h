/*
 * Stands in for an updater with plain public fields: a test sets the answers beforehand and reads
 * the counters afterwards, and no update is ever looked for.
 */
#pragma once
// A software updater whose answers a test sets and whose starts it counts.

#include "platform/SoftwareUpdater.h"

namespace bexo {

class MemorySoftwareUpdater final : public SoftwareUpdater {
public:
    std::optional<std::string> start() override
    {
        // Counted before the answer is given, so failed starts are included.
        ++starts;
        return startFailure;
    }
    bool canCheckForUpdates() const override { return canCheck; }
    bool automaticallyDownloadsUpdates() const override { return downloadsAutomatically; }
    bool automaticallyChecksForUpdates() const override { return checksAutomatically; }
    void checkForUpdates() override { ++checks; }
    void setAutomaticallyDownloadsUpdates(bool on) override
    {
        // Stored before the signal, so listeners read the new value; setting the same value again
        // signals too.
        downloadsAutomatically = on;
        automaticallyDownloadsUpdatesChanged.emit(on);
    }

    std::optional<std::string> startFailure;
    bool canCheck = false;
    bool downloadsAutomatically = false;
    bool checksAutomatically = false;
    int starts = 0;
    int checks = 0;
};

} // namespace bexo
