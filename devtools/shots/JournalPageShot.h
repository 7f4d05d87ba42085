#pragma once
// The journal shots: the journal page (today, a past day, the empty
// journal), the intention field, the reflection card, an achievement and
// the notch's reflection card, in English and then Spanish, as
// "mac-<kind>-<language>.png" at two pixels a point. Each shot draws from a
// throwaway model whose settings live in memory and whose journal lives in
// a temporary folder removed afterwards, so the user's files are never
// touched. Everything is reported through the harness's output lines.

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <QWidget>

#include "core/design/DesignTokens.h"
#include "devtools/shots/ShotOutput.h"

namespace bexo {

class TimerModel;

struct JournalPageShot {
    JournalPageShot() = delete;

    static constexpr std::array<std::string_view, 7> kKinds { "today", "past", "empty", "intention", "reflection",
        "achievement", "notch" };
    static constexpr std::array<std::string_view, 2> kLanguages { "en", "es" };
    static constexpr double kScale = 2;

    // Creates the directory (an error shows in the writes), then every kind
    // in "en", then every kind in "es". The app's shots are light; the dark
    // set is for looking at the views in the other appearance.
    static void writeAll(const std::filesystem::path& directory, ShotOutput& output = ShotOutput::standard(),
        Appearance appearance = Appearance::light);

    static void write(const std::string& kind, const std::string& language, const std::filesystem::path& directory,
        ShotOutput& output = ShotOutput::standard(), Appearance appearance = Appearance::light);

    // Records the kind's sample runs in the model's journal, dated from now.
    static void seed(const std::string& kind, TimerModel& model);

    // The kind's view in its frame: padding, width and background, with the
    // language's locale, the appearance and the journal-shot mark set.
    static std::unique_ptr<QWidget> shotView(const std::shared_ptr<TimerModel>& model, const std::string& kind,
        const std::string& language, Appearance appearance = Appearance::light);

    static std::string fileName(std::string_view kind, std::string_view language);
};

} // namespace bexo
