/*
 * Computes what the keep-awake chip and its menu show, and applies the row the user picks. inputOf
 * takes a snapshot of the model, and the chip text and rows are computed from that Input alone.
 * The choose function is the one place here that changes the model, using the mode that choice
 * stored in the row.
 */
#include "app/popover/KeepAwakeMenu.h"

#include <algorithm>

#include "app/keepawake/KeepAwakeWords.h"
#include "app/model/TimerModel.h"
#include "app/popover/PopoverTexts.h"

namespace bexo {

namespace {

bool isTimed(KeepAwakeMode mode)
{
    return mode == KeepAwakeMode::timedOption1 || mode == KeepAwakeMode::timedOption2;
}

int minutesFor(KeepAwakeMode mode, const KeepAwakeMenu::Input& input)
{
    if (mode == KeepAwakeMode::timedOption1) return input.option1Minutes;
    if (mode == KeepAwakeMode::timedOption2) return input.option2Minutes;
    // The other modes have no length, so 0 merely fills the title's argument.
    return 0;
}

} // namespace

KeepAwakeMenu::Input KeepAwakeMenu::inputOf(const TimerModel& model)
{
    Input input;
    input.current = model.keepAwake().mode.get();
    input.option1Minutes = model.settings().keepAwakeOption1Minutes.get();
    input.option2Minutes = model.settings().keepAwakeOption2Minutes.get();
    input.hasTarget = model.keepAwake().target() != nullptr;
    // Stays empty for the untimed modes; chipText reads it for the timed ones only.
    if (isTimed(input.current)) input.tileValue = model.keepAwake().tileValue();
    return input;
}

std::string KeepAwakeMenu::chipText(const Input& input)
{
    switch (input.current) {
    case KeepAwakeMode::off:
        return popoverText("Keep awake");
    case KeepAwakeMode::untilOff:
        return popoverText("Keeping awake");
    case KeepAwakeMode::timedOption1:
    case KeepAwakeMode::timedOption2:
        return popoverText("Awake") + " · " + input.tileValue;
    case KeepAwakeMode::whileTimer:
        return popoverText("Awake while this timer runs");
    case KeepAwakeMode::duringPomodoro:
        return popoverText("Awake during Pomodoro");
    }
    return {};
}

const char* KeepAwakeMenu::chipSymbol(KeepAwakeMode current)
{
    return current == KeepAwakeMode::off ? "moon.zzz" : "sun.max.fill";
}

KeepChoiceRow KeepAwakeMenu::choice(KeepAwakeMode mode, std::optional<KeepAwakeMode> sharedWith, const Input& input)
{
    KeepChoiceRow row;
    row.mode = mode;
    row.sharedWith = sharedWith;
    row.title = KeepAwakeWords::title(mode, minutesFor(mode, input));
    row.selected = input.current == mode || (sharedWith && input.current == *sharedWith);
    // The mode already in use stays enabled after its timer is gone, so a selected row is never
    // disabled.
    row.disabled = mode == KeepAwakeMode::whileTimer && !input.hasTarget && input.current != KeepAwakeMode::whileTimer;
    // With both options at 60 minutes and timedOption2 on, the merged row chooses timedOption2, so
    // picking it again does not switch to timedOption1.
    row.chooses = sharedWith && input.current == *sharedWith ? *sharedWith : mode;
    return row;
}

std::vector<KeepChoiceRow> KeepAwakeMenu::rows(const Input& input)
{
    using M = KeepAwakeMode;
    std::vector<KeepChoiceRow> rows { choice(M::off, std::nullopt, input), choice(M::untilOff, std::nullopt, input) };
    // Equal lengths share one row, which is selected when either of the two modes is on.
    if (input.option1Minutes == input.option2Minutes) {
        rows.push_back(choice(M::timedOption1, M::timedOption2, input));
    } else {
        rows.push_back(choice(M::timedOption1, std::nullopt, input));
        rows.push_back(choice(M::timedOption2, std::nullopt, input));
    }
    rows.push_back(choice(M::whileTimer, std::nullopt, input));
    rows.push_back(choice(M::duringPomodoro, std::nullopt, input));
    return rows;
}

std::optional<KeepMenuPlacement> KeepAwakeMenu::placement(
    double chipTop, double chipWidth, double chipHeight, double measured, double popoverWidth)
{
    if (chipWidth <= 1 || chipHeight <= 1) return std::nullopt;
    const double content = measured > 1 ? measured : kEstimatedHeight;
    // One gap parts the menu from the chip, the other keeps it off the popover's top. With chipTop
    // 200 and 234 measured, the room is 184: the menu scrolls, spans 8 to 192 and has its centre
    // at 100.
    const double room = std::min(std::max(0.0, chipTop - kGap - kGap), content);
    if (room <= 1) return std::nullopt;
    return KeepMenuPlacement { room, content > room + 0.5, popoverWidth / 2, chipTop - kGap - room / 2 };
}

bool KeepAwakeMenu::choose(TimerModel& model, const KeepChoiceRow& row)
{
    if (row.disabled) return false;
    const KeepAwakeMode before = model.keepAwake().mode.get();
    model.keepAwake().choose(row.chooses);
    // The mode is read back rather than assumed, and picking the mode already in use answers
    // false.
    return row.chooses != before && model.keepAwake().mode.get() == row.chooses;
}

} // namespace bexo
