/*
 * Chooses which of the recognizer's locales to listen in for a given app language and region.
 * Wanted locales are listed in order of preference and compared with the offered ones by
 * lowercased language and uppercased region, so case and "-" versus "_" make no difference. If
 * none match, the lowest identifier of the same language is taken. Wanted and offered locales go
 * through the same two code readers, which prefer a reported field over the identifier.
 */
#include "app/dictation/SpeechLocalePicker.h"

#include <algorithm>
#include <cctype>

namespace bexo {

namespace {

std::vector<std::string> identifierParts(const std::string& text)
{
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == '-' || c == '_') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

std::string lower(std::string text)
{
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string upper(std::string text)
{
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

std::string SpeechLocalePicker::appLanguage(const std::string& language)
{
    const auto parts = identifierParts(lower(language));
    // Text with no parts, such as "" or "-", is returned merely lowercased.
    return parts.empty() ? lower(language) : parts.front();
}

std::string SpeechLocalePicker::languageCode(const SpeechLocale& locale)
{
    if (locale.language && !locale.language->empty()) return lower(*locale.language);
    const auto parts = identifierParts(locale.identifier);
    return parts.empty() ? std::string() : lower(parts.front());
}

std::optional<std::string> SpeechLocalePicker::regionCode(const SpeechLocale& locale)
{
    if (locale.region && !locale.region->empty()) return upper(*locale.region);
    const auto parts = identifierParts(locale.identifier);
    // "es_MX" gives "MX"; a bare "es" has no second part and gives none.
    if (parts.size() >= 2) return upper(parts[1]);
    return std::nullopt;
}

std::optional<SpeechLocale> SpeechLocalePicker::locale(
    const std::string& language, const std::optional<std::string>& region, const std::vector<SpeechLocale>& supported)
{
    const std::string lang = appLanguage(language);
    if (lang != "en" && lang != "es") return std::nullopt;

    std::vector<SpeechLocale> candidates;
    if (region && !region->empty()) candidates.push_back({ lang + "-" + *region, {}, {} });
    if (lang == "es")
        for (const char* id : { "es-MX", "es-US", "es-ES" }) candidates.push_back({ id, {}, {} });
    else
        candidates.push_back({ "en-US", {}, {} });

    // The outer loop runs over the wishes, so preference beats the recognizer's order: with no
    // region given and "es-ES", "es-MX" offered, "es-MX" wins.
    for (const auto& candidate : candidates) {
        const auto wantLanguage = languageCode(candidate);
        const auto wantRegion = regionCode(candidate);
        for (const auto& offered : supported)
            if (languageCode(offered) == wantLanguage && regionCode(offered) == wantRegion) return offered;
    }

    std::vector<SpeechLocale> sameLanguage;
    std::copy_if(supported.begin(), supported.end(), std::back_inserter(sameLanguage),
        [&](const SpeechLocale& offered) { return languageCode(offered) == lang; });
    if (sameLanguage.empty()) return std::nullopt;
    // Taking the smallest identifier keeps the choice independent of list order: "es-CO" and
    // "es-AR" give "es-AR".
    return *std::min_element(sameLanguage.begin(), sameLanguage.end(),
        [](const SpeechLocale& a, const SpeechLocale& b) { return a.identifier < b.identifier; });
}

} // namespace bexo
