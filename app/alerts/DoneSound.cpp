#include "app/alerts/DoneSound.h"

#include "core/text/TextLookup.h"

namespace bexo {

BexoDoneSound DoneSounds::current(const Preferences& preferences)
{
    return BexoDoneSounds::resolve(preferences.text(BexoDoneSounds::storageKey));
}

void DoneSounds::setCurrent(Preferences& preferences, BexoDoneSound sound)
{
    preferences.setText(BexoDoneSounds::storageKey, std::string(toText(sound)));
}

std::string DoneSounds::menuTitle(BexoDoneSound sound)
{
    switch (sound) {
    case BexoDoneSound::off:
        // A short word, so it fits its quarter of the picker at full size.
        return localized(inContext("sound", "Off"));
    case BexoDoneSound::pulse:
        return localized("Pulse");
    case BexoDoneSound::tug:
        return localized("Tug");
    case BexoDoneSound::ring:
        // Told apart from the Focus plan's "Ring", which is another word in Spanish.
        return localized(inContext("haptic", "Ring"));
    }
    return {};
}

std::optional<std::string> DoneSounds::baseName(BexoDoneSound sound)
{
    const auto file = fileName(sound);
    if (!file) return std::nullopt;
    return std::string(file->substr(0, file->rfind('.')));
}

std::unique_ptr<Sound> DoneSounds::makeSound(BexoDoneSound sound, SoundLibrary& library)
{
    const auto base = baseName(sound);
    if (!base) return nullptr;
    if (auto found = library.bundled(*base)) return found;
    return library.system(*base);
}

} // namespace bexo
