/*
 * Makes factories that keep their own services and build a new centre on each call; they differ in
 * how the folder is chosen.
 */
#include "app/services/JournalCenterFactory.h"

#include <utility>

#include "core/journal/store/JournalFiles.h"

namespace bexo {

JournalCenterFactory JournalCenters::onJournalFolder(JournalCenter::Services services, const Preferences* standard)
{
    // The folder is worked out at each call from that call's preferences. `standard` is captured
    // as a plain pointer, so the factory does not keep it alive.
    return [services = std::move(services), standard](
               Preferences& defaults, JournalDevice device, const std::string& deviceID, bool persists) {
        return std::make_unique<JournalCenter>(
            JournalFiles::directory(&defaults, standard), device, deviceID, persists, services);
    };
}

JournalCenterFactory JournalCenters::inFolder(JournalCenter::Services services, std::filesystem::path directory)
{
    return [services = std::move(services), directory = std::move(directory)](
               Preferences&, JournalDevice device, const std::string& deviceID, bool persists) {
        return std::make_unique<JournalCenter>(directory, device, deviceID, persists, services);
    };
}

} // namespace bexo
