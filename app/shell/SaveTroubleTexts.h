#pragma once
// What the user reads while a stored file cannot be written: the warning
// row of the home page and the status item's tool tip, the notice at quit,
// and the answer of an intent whose change is not on disk. The reason is
// the system's own error text; the name of the failed step before it
// ("write: No space left on device") is left out.

#include <optional>
#include <string>
#include <string_view>

#include "core/text/TextLookup.h"

namespace bexo {

struct SaveTroubleTexts {
    SaveTroubleTexts() = delete;

    // "No space left on device" of "write: No space left on device".
    static std::string reason(std::string_view error);
    // The one warning row while saves fail, in the current language.
    static std::string warningRow(std::string_view error);
    // The tool tip with the warning on a line of its own; as it is without one.
    static std::string toolTip(std::string toolTip, const std::optional<std::string>& error);
    // Told at quit when the last try failed too.
    static std::string quitNotice(std::string_view error);
    // Told at launch when the settings file is there but cannot be read
    // ("a folder", "Permission denied"): the toast's title and detail, and
    // the notification's text.
    static std::string unreadableSettingsTitle();
    static std::string unreadableSettingsDetail(std::string_view file, std::string_view error);
    static std::string unreadableSettingsNotice(std::string_view file, std::string_view error);
    // An intent's answer whose change could not be stored, in the reply's
    // language: the answer itself, then why it is not saved.
    static std::string unsavedAnswer(std::string_view dialog, std::string_view error, TextLanguage language);
};

} // namespace bexo
