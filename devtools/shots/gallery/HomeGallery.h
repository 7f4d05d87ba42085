#pragma once
// Home page states the popover's page set does not hold, for looking at
// them: the composer with a sentence preview, with a speech status line,
// with "Couldn't read that", and "Undo" just after an automatic start.

#include <filesystem>
#include <string>

namespace bexo {

struct HomeGallery {
    HomeGallery() = delete;

    // Writes "home-<state>-<light|dark>.png" into the folder; false when
    // one failed.
    static bool writeAll(const std::filesystem::path& folder, const std::string& language);
};

} // namespace bexo
