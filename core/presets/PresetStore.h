#pragma once
// The three quick-timer presets and their optional accents, kept in the
// preferences. Every local write is handed to `onLocalPersist` (key-value
// sync installs it); a copy taken in from sync is written without it, so it
// is never sent back.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/design/Accent.h"
#include "core/foundation/Signal.h"
#include "core/foundation/Uuid.h"
#include "core/presets/PresetDefaults.h"
#include "core/presets/TimerPreset.h"
#include "platform/Preferences.h"

namespace bexo {

class PresetStore final {
public:
    using Accents = std::map<Uuid, Accent>;
    // Identifier text -> accent raw text, as stored and synced.
    using AccentTexts = std::map<std::string, std::string>;

    // The store must not outlive `defaults`. Loading writes and publishes
    // nothing.
    PresetStore(Preferences& defaults, std::string_view storageKey = PresetDefaults::presetsKey);
    PresetStore(const PresetStore&) = delete;
    PresetStore& operator=(const PresetStore&) = delete;

    // Always three after loading. Assigning directly writes nothing.
    Published<std::vector<TimerPreset>> presets;
    Published<Accents> presetAccents;

    // Called after each local write of the presets or the accents.
    std::function<void()> onLocalPersist;

    std::optional<Accent> accent(const Uuid& id) const;
    // No accent removes the entry.
    void setAccent(std::optional<Accent> accent, const Uuid& id);

    std::vector<double> snapSeconds() const;
    // The first preset within 0.51 seconds of `seconds`.
    std::optional<TimerPreset> matching(double seconds) const;

    // Rounds to whole seconds, clamps into 1 to 43200 and renames the preset
    // after its chip text. An unknown identifier changes nothing.
    void update(const Uuid& id, double seconds);
    // Restores the built-ins; accents stay.
    void reset();

    AccentTexts syncedAccents() const;
    // Ignored whole unless `incoming` holds three presets of 1 to 43200 s.
    void replaceSynced(const std::vector<TimerPreset>& incoming, const AccentTexts& accents);

    Preferences& defaults() const { return defaults_; }
    const std::string& storageKey() const { return storageKey_; }

    static const std::vector<TimerPreset>& factory();
    // "5 / 10 / 15"
    static const std::string& resetTitle();

private:
    void persist();
    void persistAccents();
    void notifyLocalPersist();

    Preferences& defaults_;
    std::string storageKey_;
    bool suppressSync_ = false;
};

} // namespace bexo
