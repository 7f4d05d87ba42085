#pragma once
// The names of the mascot's art files (without extension) and where a file
// is found: the resources' "art" folder first, then the resource root. Mood
// pictures are PNG files, the other stills WebP.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace bexo {

struct MascotArtFile {
    MascotArtFile() = delete;
    static constexpr std::string_view work = "bexo-work";
    static constexpr std::string_view shortBreak = "bexo-break";
    static constexpr std::string_view longBreak = "bexo-long-break";
    static constexpr std::string_view timers = "bexo-eyes-away";
    static constexpr std::string_view eyesBlink = "bexo-eyes-blink";
    static constexpr std::string_view waterGlass = "bexo-water-glass";
    static constexpr std::string_view waterSip = "bexo-water-sip";
    static constexpr std::string_view tricks = "bexo-tricks";
    static constexpr std::string_view lastThing = "bexo-lastthing";
    static constexpr std::string_view moodNonchalant = "bexoMoodNonchalant";
    static constexpr std::string_view moodBored = "bexoMoodBored";
    static constexpr std::string_view moodCocky = "bexoMoodCocky";
    static constexpr std::string_view moodPouty = "bexoMoodPouty";

    // The file of that name and extension ("png", "webp"), or none. A name
    // is a bare file name: an empty one, or one holding a path separator or
    // "..", names no art file.
    static std::optional<std::filesystem::path> url(
        const std::filesystem::path& resourceDir, std::string_view name, std::string_view ext)
    {
        if (name.empty() || name.find_first_of("/\\") != std::string_view::npos
            || name.find("..") != std::string_view::npos)
            return std::nullopt;
        std::string file(name);
        file += '.';
        file += ext;
        for (const auto& candidate : { resourceDir / "art" / file, resourceDir / file }) {
            std::error_code error;
            if (std::filesystem::is_regular_file(candidate, error)) return candidate;
        }
        return std::nullopt;
    }
};

} // namespace bexo
