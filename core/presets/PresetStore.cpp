/*
 * Loads the quick-timer presets and accents from the preferences, falls back to the built-ins when
 * the stored presets are unusable, and publishes and saves later changes. Mutators publish the new
 * value first and then call `persist` or `persistAccents`, which write it and end in
 * `notifyLocalPersist`. `replaceSynced` takes the same path with `suppressSync_` set, which keeps
 * the sync callback quiet.
 */
#include "core/presets/PresetStore.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/duration/DurationFormat.h"
#include "core/foundation/Rounding.h"

namespace bexo {

namespace {

constexpr double kMinimumSeconds = 1;
// Just over half a second, so 300.5 still matches a 300-second preset.
constexpr double kMatchTolerance = 0.51;

// Three presets, each 1 to 43200 seconds: the only list a store keeps.
bool isAcceptable(const std::vector<TimerPreset>& presets)
{
    if (presets.size() != 3) return false;
    // The negated range test also turns away NaN, which fails both comparisons.
    for (const auto& preset : presets)
        if (!(preset.seconds >= kMinimumSeconds && preset.seconds <= DurationFormat::customMaximum)) return false;
    return true;
}

PresetStore::Accents accentsFrom(const PresetStore::AccentTexts& texts)
{
    PresetStore::Accents accents;
    for (const auto& [key, value] : texts) {
        // A key that is no identifier or an unknown accent loses only its own entry.
        auto id = Uuid::fromText(key);
        auto accent = fromText<Accent>(value);
        if (id && accent) accents[*id] = *accent;
    }
    return accents;
}

PresetStore::AccentTexts textsFrom(const PresetStore::Accents& accents)
{
    PresetStore::AccentTexts texts;
    for (const auto& [id, accent] : accents) texts[id.text()] = std::string(toText(accent));
    return texts;
}

// Every assignment counts as a change for observers, equal or not.
template <class T> void publish(Published<T>& field, T value)
{
    if (field.get() == value)
        field.changed.emit(field.get());
    else
        field.set(std::move(value));
}

// Missing, unreadable or out-of-range data all give the built-ins. Nothing is written back, so the
// stored bytes stay until the next `persist`.
std::vector<TimerPreset> loadPresets(const Preferences& defaults, std::string_view key)
{
    auto data = defaults.data(key);
    if (!data) return PresetStore::factory();
    auto json = parseJson(textOf(*data));
    std::vector<TimerPreset> presets;
    if (!json || !readValue(*json, presets) || !isAcceptable(presets)) return PresetStore::factory();
    return presets;
}

PresetStore::Accents loadAccents(const Preferences& defaults)
{
    auto dictionary = defaults.dictionary(PresetDefaults::presetAccentsKey);
    if (!dictionary) return {};
    PresetStore::AccentTexts texts;
    for (const auto& [key, value] : dictionary->items()) {
        // One value that is not text drops the whole dictionary.
        if (!value.is_string()) return {};
        texts[key] = value.get<std::string>();
    }
    return accentsFrom(texts);
}

TimerPreset builtin(const char* id, const char* name, double seconds)
{
    return TimerPreset { *Uuid::fromText(id), name, seconds, PresetKind::builtin };
}

} // namespace

// `presets` and `presetAccents` are declared before `defaults_`, so they are initialised first and
// the loaders must read the parameter, not the member. `storageKey` covers the presets only;
// accents use one fixed key, shared by stores on the same preferences.
PresetStore::PresetStore(Preferences& defaults, std::string_view storageKey)
    : presets(loadPresets(defaults, storageKey))
    , presetAccents(loadAccents(defaults))
    , defaults_(defaults)
    , storageKey_(storageKey)
{
}

const std::vector<TimerPreset>& PresetStore::factory()
{
    // Fixed identifiers let accents saved for a built-in find it again after `reset`.
    static const std::vector<TimerPreset> presets {
        builtin("A11C0000-0000-4000-8000-000000000012", "5 min", 300),
        builtin("A11C0000-0000-4000-8000-000000000013", "10 min", 600),
        builtin("A11C0000-0000-4000-8000-000000000014", "15 min", 900),
    };
    return presets;
}

const std::string& PresetStore::resetTitle()
{
    static const std::string title = [] {
        std::string out;
        for (const auto& preset : factory()) {
            if (!out.empty()) out += " / ";
            // Whole minutes, cut rather than rounded: 300 seconds gives 5.
            out += std::to_string(static_cast<long long>(std::trunc(preset.seconds / 60)));
        }
        return out;
    }();
    return title;
}

std::optional<Accent> PresetStore::accent(const Uuid& id) const
{
    const auto& accents = presetAccents.get();
    auto it = accents.find(id);
    if (it == accents.end()) return std::nullopt;
    return it->second;
}

void PresetStore::setAccent(std::optional<Accent> accent, const Uuid& id)
{
    Accents accents = presetAccents.get();
    if (accent)
        accents[id] = *accent;
    else
        accents.erase(id);
    publish(presetAccents, std::move(accents));
    persistAccents();
}

std::vector<double> PresetStore::snapSeconds() const
{
    std::vector<double> out;
    for (const auto& preset : presets.get()) out.push_back(preset.seconds);
    return out;
}

std::optional<TimerPreset> PresetStore::matching(double seconds) const
{
    for (const auto& preset : presets.get())
        if (std::abs(preset.seconds - seconds) < kMatchTolerance) return preset;
    return std::nullopt;
}

void PresetStore::update(const Uuid& id, double seconds)
{
    if (std::isnan(seconds)) return;
    std::vector<TimerPreset> list = presets.get();
    auto it = std::find_if(list.begin(), list.end(), [&](const TimerPreset& p) { return p.id == id; });
    if (it == list.end()) return;
    const auto index = static_cast<std::size_t>(it - list.begin());
    // 299.5 becomes 300, while 0.2 rounds to 0 and is then lifted to 1.
    const double length = clampValue(roundHalfAwayFromZero(seconds), kMinimumSeconds, DurationFormat::customMaximum);

    list[index].seconds = length;
    // Observers are told twice: first with the new length under the old name, then with both new.
    // The list is copied here because the next step still needs it.
    publish(presets, list);
    list[index].name = DurationFormat::chip(length);
    publish(presets, std::move(list));
    persist();
}

void PresetStore::reset()
{
    publish(presets, factory());
    persist();
}

PresetStore::AccentTexts PresetStore::syncedAccents() const
{
    return textsFrom(presetAccents.get());
}

void PresetStore::replaceSynced(const std::vector<TimerPreset>& incoming, const AccentTexts& accents)
{
    // Checked before anything changes, so a bad list also discards the accents that came with it.
    if (!isAcceptable(incoming)) return;
    Accents newAccents = accentsFrom(accents);

    // Covers the publishing as well as the writes, so a write an observer makes in response is not
    // reported either. The incoming accents replace the local map whole.
    suppressSync_ = true;
    publish(presets, incoming);
    publish(presetAccents, std::move(newAccents));
    persist();
    persistAccents();
    suppressSync_ = false;
}

void PresetStore::persist()
{
    // A length JSON cannot carry fails the whole write, as an encoder would.
    for (const auto& preset : presets.get())
        if (!std::isfinite(preset.seconds)) return;
    // A non-finite length returns above, so the callback is skipped along with the write.
    defaults_.setData(storageKey_, bytesOf(dumpJson(toJsonValue(presets.get()))));
    notifyLocalPersist();
}

void PresetStore::persistAccents()
{
    PreferenceValue dictionary = PreferenceValue::object();
    for (const auto& [key, value] : syncedAccents()) dictionary[key] = value;
    defaults_.set(PresetDefaults::presetAccentsKey, std::move(dictionary));
    notifyLocalPersist();
}

void PresetStore::notifyLocalPersist()
{
    if (!suppressSync_ && onLocalPersist) onLocalPersist();
}

} // namespace bexo
