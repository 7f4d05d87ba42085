#include "app/alerts/DoneSound.h"

#include "core/text/TextLookup.h"

namespace bexo {

FinishSound DoneSounds::current(const Preferences& preferences)
{
    return FinishSounds::resolve(preferences.text(FinishSounds::storageKey));
}

void DoneSounds::setCurrent(Preferences& preferences, FinishSound sound)
{
    preferences.setText(FinishSounds::storageKey, std::string(toText(sound)));
}

std::string DoneSounds::menuTitle(FinishSound sound)
{
    switch (sound) {
    case FinishSound::off:
        // A short word, so it fits its quarter of the picker at full size.
        return localized(inContext("sound", "Off"));
    case FinishSound::pulse:
        return localized("Pulse");
    case FinishSound::tug:
        return localized("Tug");
    case FinishSound::ring:
        // Told apart from the Focus plan's "Ring", which is another word in Spanish.
        return localized(inContext("haptic", "Ring"));
    }
    return {};
}

std::optional<std::string> DoneSounds::baseName(FinishSound sound)
{
    const auto file = fileName(sound);
    if (!file) return std::nullopt;
    return std::string(file->substr(0, file->rfind('.')));
}

std::unique_ptr<Sound> DoneSounds::makeSound(FinishSound sound, SoundLibrary& library)
{
    const auto base = baseName(sound);
    if (!base) return nullptr;
    if (auto found = library.bundled(*base)) return found;
    return library.system(*base);
}

} // namespace bexo
