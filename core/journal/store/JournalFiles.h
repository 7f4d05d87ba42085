#pragma once
// Where the journal lives: "$XDG_DATA_HOME/bexo/Journal" (default
// ~/.local/share/bexo/Journal) for the app's own preferences, a fresh private
// folder for previews and checks.

#include <filesystem>

namespace bexo {

class Preferences;

struct JournalFiles {
    static std::filesystem::path applicationSupport();
    // The app's folder for `standard` itself (compared by identity); for any
    // other preferences a new folder "bexo-journal-<UUID>" in the temporary
    // folder each call. Nothing is created here.
    static std::filesystem::path directory(const Preferences* preferences, const Preferences* standard);
};

} // namespace bexo
