#include "app/alerts/DoneSound.h"

#include "app/alerts/AlertTexts.h"
#include "core/text/TextLookup.h"

namespace bexo {

DoneSound DoneSounds::current(const Preferences& preferences)
{
    const std::string stored = preferences.text(key).value_or("");
    if (stored == "settle") return DoneSound::pulse;
    if (stored == "knot") return DoneSound::tug;
    if (stored == "pluck") return DoneSound::ring;
    return fromText<DoneSound>(stored).value_or(DoneSound::pulse);
}

void DoneSounds::setCurrent(Preferences& preferences, DoneSound sound)
{
    preferences.setText(key, std::string(toText(sound)));
}

std::string DoneSounds::menuTitle(DoneSound sound)
{
    AlertTexts::install();
    switch (sound) {
    case DoneSound::off:
        return localized("Off");
    case DoneSound::pulse:
        return localized("Pulse");
    case DoneSound::tug:
        return localized("Tug");
    case DoneSound::ring:
        // Keyed apart from the Focus plan's "Ring", which is another word in Spanish.
        return localized("haptic.ring");
    }
    return {};
}

std::optional<std::string_view> DoneSounds::fileName(DoneSound sound)
{
    switch (sound) {
    case DoneSound::off:
        return std::nullopt;
    case DoneSound::pulse:
        return "Pulse.caf";
    case DoneSound::tug:
        return "Tug.caf";
    case DoneSound::ring:
        return "Ring.caf";
    }
    return std::nullopt;
}

std::optional<std::string> DoneSounds::baseName(DoneSound sound)
{
    const auto file = fileName(sound);
    if (!file) return std::nullopt;
    return std::string(file->substr(0, file->rfind('.')));
}

std::unique_ptr<Sound> DoneSounds::makeSound(DoneSound sound, SoundLibrary& library)
{
    const auto base = baseName(sound);
    if (!base) return nullptr;
    if (auto found = library.bundled(*base)) return found;
    return library.system(*base);
}

} // namespace bexo
