/*
 * Creates parked thoughts, cuts their text and carries them to and from JSON. The constructors and
 * fromJson store the text as given, so a caller who wants the limit kept runs it through clipped
 * first. Being done or deleted is held in optional dates, which go through the JSON beside the
 * rest.
 */
#include "core/journal/JournalThought.h"

#include <algorithm>
#include <utility>

#include "core/foundation/UnicodeText.h"

namespace bexo {

using namespace journaljson;

JournalThought::JournalThought(Uuid id, std::string text, Instant createdAt, std::string dayKey,
    std::optional<std::string> during, std::optional<Instant> doneAt, std::optional<Instant> deletedAt,
    std::optional<Instant> updatedAt, JournalDevice device)
    : id(id)
    , text(std::move(text))
    , createdAt(createdAt)
    , dayKey(std::move(dayKey))
    , during(std::move(during))
    , doneAt(doneAt)
    , deletedAt(deletedAt)
    , updatedAt(updatedAt.value_or(createdAt))
    , device(device)
{
}

// Hands an empty updatedAt to the full constructor, so it becomes createdAt, whatever doneAt and
// deletedAt hold.
JournalThought::JournalThought(Uuid id, std::string text, Instant createdAt, std::string dayKey,
    std::optional<std::string> during, std::optional<Instant> doneAt, std::optional<Instant> deletedAt,
    JournalDevice device)
    : JournalThought(
        id, std::move(text), createdAt, std::move(dayKey), std::move(during), doneAt, deletedAt, std::nullopt, device)
{
}

std::optional<std::string> JournalThought::clipped(std::string_view raw)
{
    std::string joined(raw);
    // Line feeds turn into spaces before the trim, so a text made of line feeds alone comes out
    // blank and gives no value.
    std::replace(joined.begin(), joined.end(), '\n', ' ');
    std::string trimmed = text::trimmed(joined);
    if (trimmed.empty()) return std::nullopt;
    return text::prefixCharacters(trimmed, kTextLimit);
}

Json JournalThought::toJson(InstantForm form) const
{
    Json out = Json::object();
    out["id"] = id.text();
    out["text"] = text;
    out["createdAt"] = instantJson(createdAt, form);
    out["dayKey"] = dayKey;
    writeOptional(out, "during", during);
    writeOptional(out, "doneAt", doneAt, form);
    writeOptional(out, "deletedAt", deletedAt, form);
    out["updatedAt"] = instantJson(updatedAt, form);
    out["device"] = toText(device);
    return out;
}

std::optional<JournalThought> JournalThought::fromJson(const Json& json, InstantForm form, std::string* failedKey)
{
    if (!json.is_object()) {
        fail(failedKey, "");
        return std::nullopt;
    }
    JournalThought t;
    // Here updatedAt is required, unlike in the constructors: a stored thought without it fails
    // instead of falling back to createdAt. The chain stops at the first bad key, and the
    // half-filled thought is dropped.
    if (!required(json, "id", t.id, failedKey) || !required(json, "text", t.text, failedKey)
        || !required(json, "createdAt", t.createdAt, form, failedKey) || !required(json, "dayKey", t.dayKey, failedKey)
        || !optional(json, "during", t.during, failedKey) || !optional(json, "doneAt", t.doneAt, form, failedKey)
        || !optional(json, "deletedAt", t.deletedAt, form, failedKey)
        || !required(json, "updatedAt", t.updatedAt, form, failedKey) || !required(json, "device", t.device, failedKey))
        return std::nullopt;
    return t;
}

} // namespace bexo
