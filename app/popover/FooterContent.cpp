/*
 * Gathers the footer's texts, symbol and state from the model into a plain value. The chip's text
 * and symbol come from KeepAwakeMenu, the accessible name from the model's keep-awake object, and
 * the journal detail from today's entries. The value does not follow later changes, so it must be
 * built again to show them.
 */
#include "app/popover/FooterContent.h"

#include <vector>

#include "app/model/TimerModel.h"
#include "app/popover/KeepAwakeMenu.h"
#include "app/popover/PopoverTexts.h"
#include "core/journal/JournalMath.h"
#include "core/journal/JournalText.h"

namespace bexo {

std::optional<std::string> FooterContent::focusDetail(double seconds)
{
    // 59.9 seconds give no label, 60 do.
    if (seconds < 60) return std::nullopt;
    return JournalText::focusLabel(seconds);
}

double FooterContent::todayFocusSeconds(const TimerModel& model)
{
    // The model's own clock and calendar decide which day is today.
    const std::string today = model.calendar().dayKey(model.clock().now());
    std::vector<JournalEntry> entries;
    for (const auto& entry : model.journal().snapshot().entries)
        if (entry.dayKey == today) entries.push_back(entry);
    return JournalMath::focusSeconds(entries);
}

FooterContent FooterContent::of(const TimerModel& model)
{
    const KeepAwakeMenu::Input keep = KeepAwakeMenu::inputOf(model);
    FooterContent content;
    content.keepText = KeepAwakeMenu::chipText(keep);
    content.keepSymbol = KeepAwakeMenu::chipSymbol(keep.current);
    content.keepOn = keep.current != KeepAwakeMode::off;
    content.keepAccessibleName = model.keepAwake().accessibilityLabel();
    content.journalText = popoverText("Journal");
    content.journalDetail = focusDetail(todayFocusSeconds(model));
    content.journalTooltip = popoverText("Open the journal");
    content.settingsTooltip = popoverText("Settings");
    return content;
}

} // namespace bexo
