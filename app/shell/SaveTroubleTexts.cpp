/*
 * Builds the sentences about failed saves and unreadable settings. An error passes through reason
 * first, then fills a translated template whose %@ marks take the listed values in order.
 * unsavedAnswer takes its language from the caller, while the others use the current one.
 */
#include "app/shell/SaveTroubleTexts.h"

#include "core/text/CoreTextTable.h"
#include "core/text/TextLookup.h"

namespace bexo {

std::string SaveTroubleTexts::reason(std::string_view error)
{
    // The error texts read "<step>: <system message>".
    const auto colon = error.rfind(": ");
    // Cuts at the last separator, so "save: write: Permission denied" gives "Permission denied"; +
    // 2 skips the colon and the space. An error without a separator is kept whole.
    std::string_view text = colon == std::string_view::npos ? error : error.substr(colon + 2);
    // "write: " leaves nothing after the cut, so the whole error is shown instead of an empty
    // reason.
    if (text.empty()) text = error;
    return std::string(text);
}

std::string SaveTroubleTexts::warningRow(std::string_view error)
{
    return fillPlaceholders(localized("Bexo could not save your changes: %@. It keeps trying."), { reason(error) });
}

std::string SaveTroubleTexts::toolTip(std::string toolTip, const std::optional<std::string>& error)
{
    if (!error) return toolTip;
    return toolTip + "\n" + warningRow(*error);
}

std::string SaveTroubleTexts::quitNotice(std::string_view error)
{
    return fillPlaceholders(
        localized("Bexo could not save your timers: %@. They are kept until the disk has room."), { reason(error) });
}

std::string SaveTroubleTexts::unreadableSettingsTitle()
{
    return localized("Your settings couldn’t be read");
}

std::string SaveTroubleTexts::unreadableSettingsDetail(std::string_view file, std::string_view error)
{
    return fillPlaceholders(localized("Bexo started with its defaults and leaves %@ as it is (%@)."),
        { std::string(file), reason(error) });
}

std::string SaveTroubleTexts::unreadableSettingsNotice(std::string_view file, std::string_view error)
{
    return fillPlaceholders(
        localized("Your settings couldn’t be read: Bexo started with its defaults and leaves %@ as it is (%@)."),
        { std::string(file), reason(error) });
}

std::string SaveTroubleTexts::unsavedAnswer(std::string_view dialog, std::string_view error, TextLanguage language)
{
    std::string answer(dialog);
    // The space separates the answer from the notice; an empty dialog gives the notice alone.
    if (!answer.empty()) answer += ' ';
    return answer + fillPlaceholders(TextTables::lookup("Not saved: %@.", language), { reason(error) });
}

} // namespace bexo
