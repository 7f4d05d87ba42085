#pragma once
// How the model gets its journal centre: the app builds it on the journal
// folder that belongs to the model's preferences, tests on a folder of
// their own. The services say which main queue, clock and cloud engine the
// centre uses (no cloud engine: the cloud stays off).

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/journal/JournalEnumerations.h"
#include "core/journal/center/JournalCenter.h"

namespace bexo {

class Preferences;

using JournalCenterFactory = std::function<std::unique_ptr<JournalCenter>(
    Preferences& defaults, JournalDevice device, const std::string& deviceID, bool persists)>;

struct JournalCenters {
    JournalCenters() = delete;

    // On the app's journal folder for `standard` itself, on a fresh private
    // temporary folder for any other preferences (previews, checks).
    static JournalCenterFactory onJournalFolder(JournalCenter::Services services, const Preferences* standard);
    // Always on `directory`, whatever the preferences.
    static JournalCenterFactory inFolder(JournalCenter::Services services, std::filesystem::path directory);
};

} // namespace bexo
