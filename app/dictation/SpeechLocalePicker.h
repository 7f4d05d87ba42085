#pragma once
// The locale dictation listens in: the app's language (English or Spanish
// only) with the user's region, matched against the locales the recognizer
// supports.

#include <optional>
#include <string>
#include <vector>

namespace bexo {

// A locale as the recognizer names it ("en-US", "es_MX", "es").
struct SpeechLocale {
    std::string identifier;
    // Set when the recognizer reports them; otherwise read from the identifier.
    std::optional<std::string> language;
    std::optional<std::string> region;

    bool operator==(const SpeechLocale&) const = default;
};

struct SpeechLocalePicker {
    SpeechLocalePicker() = delete;

    // None when dictation cannot listen in the app's language.
    static std::optional<SpeechLocale> locale(
        const std::string& language, const std::optional<std::string>& region, const std::vector<SpeechLocale>& supported);

    // "EN_gb" -> "en".
    static std::string appLanguage(const std::string& language);
    static std::string languageCode(const SpeechLocale& locale);
    static std::optional<std::string> regionCode(const SpeechLocale& locale);
};

} // namespace bexo
