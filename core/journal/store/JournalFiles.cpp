#include "core/journal/store/JournalFiles.h"

#include "core/foundation/Uuid.h"
#include "platform/XdgPaths.h"

namespace bexo {

std::filesystem::path JournalFiles::applicationSupport()
{
    return xdg::dataDirectory() / "Journal";
}

std::filesystem::path JournalFiles::directory(const Preferences* preferences, const Preferences* standard)
{
    if (preferences && preferences == standard) return applicationSupport();
    // The random name keeps the folder unguessable in the shared temporary folder.
    return std::filesystem::temp_directory_path() / ("bexo-journal-" + Uuid::random().text());
}

} // namespace bexo
