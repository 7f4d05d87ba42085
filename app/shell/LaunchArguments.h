#pragma once
// The launch flags of the screenshot runs and which writer a run asks for.
// Flags match whole arguments; a flag's value is the argument right after
// its first occurrence. The program path is the first argument.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bexo {

enum class ScreenshotWriter {
    pomodoroStop, // BexoPomodoroStopShot.write(model:to:dark:)
    journal, // BexoJournalMacShot.writeAll(to:)
    popoverParity, // BexoPopoverFitShot.writeParity(language:)
    popoverLiveIdle, // BexoPopoverFitShot.writeLiveIdle(language:)
    popoverLiveEdit, // BexoPopoverFitShot.writeLiveEdit(language:)
    popoverAll, // BexoPopoverFitShot.writeAll(to:language:)
};

// One row of the dispatch table. Without a value the run writes nothing
// and quits.
struct ScreenshotRequest {
    ScreenshotWriter writer = ScreenshotWriter::popoverAll;
    // The file or directory; absent when the flag was the last argument.
    std::optional<std::string> value;
    // Parity and the live probes default to "en"; the page set keeps it
    // absent (then it covers both languages).
    std::optional<std::string> language;
    bool dark = false;

    bool operator==(const ScreenshotRequest&) const = default;
};

struct LaunchArguments {
    LaunchArguments() = delete;

    static constexpr std::string_view pomodoroStopShot = "-BexoPomodoroStopShot";
    static constexpr std::string_view journalShot = "-BexoJournalShot";
    static constexpr std::string_view popoverFitShot = "-BexoPopoverFitShot";
    static constexpr std::string_view shotDark = "-BexoShotDark";
    static constexpr std::string_view parityShot = "-BexoParityShot";
    static constexpr std::string_view liveIdle = "-BexoLiveIdle";
    static constexpr std::string_view liveEdit = "-BexoLiveEdit";

    // Whether any of the three main screenshot flags is present.
    static bool isScreenshotRun(const std::vector<std::string>& arguments);
    // The writer the first matching row names; none for a normal run.
    static std::optional<ScreenshotRequest> screenshot(const std::vector<std::string>& arguments);
};

} // namespace bexo
