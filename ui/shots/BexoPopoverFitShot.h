#pragma once
// The popover page set: every page kind of the popover, each drawn from a
// throwaway model of its own, written as "mac-<kind>-<language>.png" into a
// directory. Nothing returns a value: everything is reported through the
// harness's output lines.

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QWidget>

#include "app/model/TimerModel.h"
#include "ui/shots/PopoverShotPlan.h"
#include "ui/shots/ShotOutput.h"

namespace bexo {

struct BexoPopoverFitShot {
    BexoPopoverFitShot() = delete;

    // The languages the page set is drawn in when none is given, in order.
    static constexpr std::array<std::string_view, 2> kLanguages { "en", "es" };
    // Popover shots are 360 points wide, at two pixels a point.
    static constexpr int kWidth = 360;
    static constexpr double kScale = 2;

    // Creates the directory, then writes every page kind in the language,
    // or in "en" then "es" when none is given. A shot that fails says so and
    // the set goes on. An empty path or a language with anything but
    // letters, digits, "-" and "_" is refused with a failure line.
    static void writeAll(const std::filesystem::path& directory, const std::optional<std::string>& language,
        ShotOutput& output = ShotOutput::standard());

    // One page kind in one language into the directory.
    static void write(const std::string& kind, const std::string& language, const std::filesystem::path& directory,
        ShotOutput& output = ShotOutput::standard());

    // Builds the page view for a shot; none leaves the kind out. The
    // popover's menu view by default; tests put a fixture in its place.
    using ViewMaker
        = std::function<std::unique_ptr<QWidget>(const std::shared_ptr<TimerModel>&, const PopoverShotPlan&)>;
    static ViewMaker& viewMaker();
};

} // namespace bexo
