/*
 * Turns shared settings into JSON and back in three nested layers: a group holds fields by name, a
 * field holds a value with its version and device, and a value is an object whose single key names
 * its type. Each layer calls the one below it, and a read error from a lower layer comes back
 * unchanged. Writing has no failure path, since no number here is a floating-point one.
 */
#include "core/devices/livesync/SettingsValue.h"

namespace bexo {

namespace {

// A new case needs its key here, a branch in toJson and one in fromJson, where the last key is
// handled by falling through.
constexpr const char* kCaseKeys[] = { "int", "text", "flag" };

// Wraps the bare value, so the integer 5 ends up as {"int": {"_0": 5}}.
template <class T> Json payload(const T& value)
{
    Json inner = Json::object();
    inner["_0"] = value;
    return inner;
}

} // namespace

Json SettingsValue::toJson() const
{
    Json out = Json::object();
    // The variant holds one alternative, so just one of these pointers is set and one key is
    // written, which is what fromJson demands.
    if (auto v = asInteger())
        out["int"] = payload(*v);
    else if (auto t = asText())
        out["text"] = payload(*t);
    else if (auto f = asFlag())
        out["flag"] = payload(*f);
    return out;
}

Decoded<SettingsValue> SettingsValue::fromJson(const Json& json)
{
    using Result = Decoded<SettingsValue>;
    if (!json.is_object()) return Result::failure("a settings value is not an object");
    const char* found = nullptr;
    int count = 0;
    for (const char* key : kCaseKeys)
        if (json.contains(key)) {
            found = key;
            ++count;
        }
    // An empty object counts 0 and one with both "int" and "text" counts 2, and both fail. Unknown
    // keys are not counted. Past this check found is set and the lookup below cannot miss.
    if (count != 1) return Result::failure(keyCountError);

    const Json& inner = json.at(found);
    const std::string key(found);
    if (key == "int") {
        std::int64_t value = 0;
        if (!readRequired(inner, "_0", value)) return Result::failure(missingOrMistypedKey("_0"));
        return integer(value);
    }
    if (key == "text") {
        std::string value;
        if (!readRequired(inner, "_0", value)) return Result::failure(missingOrMistypedKey("_0"));
        return text(std::move(value));
    }
    // Only "flag" is left, as the other two cases have returned.
    bool value = false;
    if (!readRequired(inner, "_0", value)) return Result::failure(missingOrMistypedKey("_0"));
    return flag(value);
}

SettingsField::SettingsField(SettingsValue value, std::int64_t version, std::string device)
    : value(std::move(value))
    , version(version)
    , device(std::move(device))
{
}

Json SettingsField::toJson() const
{
    Json out = Json::object();
    out["value"] = value.toJson();
    out["version"] = version;
    out["device"] = device;
    return out;
}

Decoded<SettingsField> SettingsField::fromJson(const Json& json)
{
    using Result = Decoded<SettingsField>;
    if (!json.is_object()) return Result::failure("a settings field is not an object");
    const Json* valueJson = findKey(json, "value");
    if (!valueJson || valueJson->is_null()) return Result::failure(missingOrMistypedKey("value"));
    auto value = SettingsValue::fromJson(*valueJson);
    if (!value) return Result::failure(value.error());
    SettingsField field;
    field.value = std::move(*value);
    if (!readRequired(json, "version", field.version)) return Result::failure(missingOrMistypedKey("version"));
    if (!readRequired(json, "device", field.device)) return Result::failure(missingOrMistypedKey("device"));
    return field;
}

SettingsGroup::SettingsGroup(std::map<std::string, SettingsField> fields)
    : fields(std::move(fields))
{
}

Json SettingsGroup::toJson() const
{
    Json map = Json::object();
    for (const auto& [name, field] : fields) map[name] = field.toJson();
    Json out = Json::object();
    out["fields"] = std::move(map);
    return out;
}

Decoded<SettingsGroup> SettingsGroup::fromJson(const Json& json)
{
    using Result = Decoded<SettingsGroup>;
    const Json* map = findKey(json, "fields");
    // A missing map is an error, but an empty one reads as a group without fields.
    if (!map || !map->is_object()) return Result::failure(missingOrMistypedKey("fields"));
    SettingsGroup group;
    for (const auto& [name, element] : map->items()) {
        auto field = SettingsField::fromJson(element);
        if (!field) return Result::failure(field.error());
        group.fields.emplace(name, std::move(*field));
    }
    return group;
}

} // namespace bexo
