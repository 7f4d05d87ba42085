#pragma once
// What the footer's keep-awake chip and its menu show: the chip's text and
// symbol, the radio rows with their titles and states, and where the menu
// floats above the chip.

#include <optional>
#include <string>
#include <vector>

#include "app/keepawake/KeepAwakeMode.h"

namespace bexo {

class TimerModel;

struct KeepChoiceRow {
    KeepAwakeMode mode = KeepAwakeMode::off;
    std::optional<KeepAwakeMode> sharedWith; // the merged timed row
    std::string title;
    bool selected = false;
    bool disabled = false;
    KeepAwakeMode chooses = KeepAwakeMode::off;

    bool operator==(const KeepChoiceRow&) const = default;
};

// Where the menu floats, in the popover's coordinates (y down).
struct KeepMenuPlacement {
    double height = 0; // the menu's rows area
    bool scrolls = false;
    double centerX = 0;
    double centerY = 0;

    bool operator==(const KeepMenuPlacement&) const = default;
};

struct KeepAwakeMenu {
    KeepAwakeMenu() = delete;

    static constexpr double kWidth = 320;
    // The rows' height before they were measured.
    static constexpr double kEstimatedHeight = 234;
    static constexpr double kGap = 8;

    struct Input {
        KeepAwakeMode current = KeepAwakeMode::off;
        int option1Minutes = 60;
        int option2Minutes = 120;
        bool hasTarget = false; // a running or paused timer
        std::string tileValue; // the time left of a timed mode
    };
    static Input inputOf(const TimerModel& model);

    static std::string chipText(const Input& input);
    // "sun.max.fill" while keep-awake is on, "moon.zzz" while it is off.
    static const char* chipSymbol(KeepAwakeMode current);
    // "Keep awake" heading first, then these rows.
    static std::vector<KeepChoiceRow> rows(const Input& input);
    static KeepChoiceRow choice(KeepAwakeMode mode, std::optional<KeepAwakeMode> sharedWith, const Input& input);

    // None when the chip is not placed or there is no room above it.
    // `chipTop` is the chip's top edge; `measured` the rows' measured height.
    static std::optional<KeepMenuPlacement> placement(
        double chipTop, double chipWidth, double chipHeight, double measured, double popoverWidth = 360);

    // Chooses the row's mode; answers whether the mode changed.
    static bool choose(TimerModel& model, const KeepChoiceRow& row);
};

} // namespace bexo
