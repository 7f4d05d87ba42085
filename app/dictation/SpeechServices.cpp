/*
 * Reports whatever the recognizer factory lists as installed speech models, and gives each asset
 * status its text. The factory is asked again on every query, so no list is kept here.
 */
#include "app/dictation/SpeechServices.h"

#include <algorithm>

namespace bexo {

std::string_view speechAssetStatusText(SpeechAssetStatus status)
{
    switch (status) {
    case SpeechAssetStatus::unsupported: return "unsupported";
    case SpeechAssetStatus::supported: return "supported";
    case SpeechAssetStatus::downloading: return "downloading";
    case SpeechAssetStatus::installed: return "installed";
    }
    return "unsupported";
}

SpeechAssetStatus InstalledSpeechAssets::status(const SpeechLocale& locale, SpeechModule) const
{
    // Identifiers are compared exactly, unlike in the picker: "es_MX" is unsupported when the
    // factory lists "es-MX".
    for (const auto& offered : factory_->supportedLocales())
        if (offered.identifier == locale.identifier) return SpeechAssetStatus::installed;
    return SpeechAssetStatus::unsupported;
}

std::vector<std::string> InstalledSpeechAssets::supportedLocales(SpeechModule) const
{
    std::vector<std::string> ids;
    for (const auto& offered : factory_->supportedLocales()) ids.push_back(offered.identifier);
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace bexo
