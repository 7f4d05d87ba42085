/*
 * Converts between a map of preference values and the JSON text that stores them. decode goes from
 * the cheapest check to the dearest: size, then nesting in a pass that builds nothing, and only
 * then the full parse, after which each value is moved out with its bytes restored. The first
 * failed check ends it with a reason and no partial result. encode does the reverse, wrapping
 * bytes because JSON has no type for them.
 */
#include "platform/linux/PreferencesDocument.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/foundation/Base64.h"

namespace bexo::preferencesdocument {

namespace {

constexpr int kFileVersion = 1;
constexpr const char* kDataTag = "$data";
// The document's own object and its "values" object sit above every value.
constexpr int kDocumentLevels = 2;

// A first pass that only counts nesting: it stops at the first level too
// deep, before anything is built.
class DepthCheck final : public nlohmann::json_sax<PreferenceValue> {
public:
    explicit DepthCheck(int limit)
        : limit_(limit)
    {
    }
    bool tooDeep() const { return tooDeep_; }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return leave(); }
    bool start_array(std::size_t) override { return enter(); }
    bool end_array() override { return leave(); }
    // Ends the pass without an exception and leaves tooDeep_ unset, which is how decode tells
    // broken text from deep text.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // Returning false makes the parser stop at once. With a limit of 66, the document and "values"
    // take depths 1 and 2, a value of 64 nested lists reaches 66 and passes, and a 65th list makes
    // 67 and stops.
    bool enter()
    {
        if (++depth_ <= limit_) return true;
        tooDeep_ = true;
        return false;
    }
    bool leave()
    {
        --depth_;
        return true;
    }

    int limit_;
    int depth_ = 0;
    bool tooDeep_ = false;
};

// Exactly one member is required, so a dictionary that holds the tag beside other keys stays a
// dictionary.
bool isDataWrapper(const PreferenceValue& value)
{
    return value.is_object() && value.size() == 1 && value.contains(kDataTag);
}

// Depth is bounded before these run, so plain recursion is safe here.
PreferenceValue encodeValue(const PreferenceValue& value)
{
    if (value.is_binary()) {
        const auto& binary = value.get_binary();
        // The inner pair of a string and a value makes the library build an object, not a list:
        // bytes 01 02 03 become {"$data": "AQID"}.
        return PreferenceValue { { kDataTag, base64Encode(std::vector<std::uint8_t>(binary.begin(), binary.end())) } };
    }
    if (value.is_array()) {
        // Starts as an array rather than null, so an empty list is written as [] and keeps its
        // type.
        PreferenceValue out = PreferenceValue::array();
        for (const auto& item : value) out.push_back(encodeValue(item));
        return out;
    }
    if (value.is_object()) {
        PreferenceValue out = PreferenceValue::object();
        for (const auto& [key, item] : value.items()) out[key] = encodeValue(item);
        return out;
    }
    return value;
}

// Turns data wrappers back into bytes where they stand, copying nothing.
bool decodeInPlace(PreferenceValue& value)
{
    if (isDataWrapper(value)) {
        const auto& text = value[kDataTag];
        if (!text.is_string()) return false;
        // Decoded into storage of its own, because `text` points into `value` and dies when
        // `value` is assigned below.
        auto bytes = base64Decode(text.get_ref<const std::string&>());
        if (!bytes) return false;
        value = PreferenceValue::binary(std::move(*bytes));
        return true;
    }
    // The test is needed for more than speed: iterating a plain value yields that value itself, so
    // without it a number would recurse without end.
    if (value.is_structured())
        for (auto& item : value)
            if (!decodeInPlace(item)) return false;
    return true;
}

std::optional<Values> refuse(std::string* reason, const char* why)
{
    if (reason) *reason = why;
    return std::nullopt;
}

} // namespace

// Keeps its own stack of items, each with the number of levels above it, and takes the maximum.
// [[1], 2] gives 2: the outer list is 1, the inner 2, and the numbers add nothing. An empty list
// still counts one.
int depthOf(const PreferenceValue& value)
{
    int deepest = 0;
    std::vector<std::pair<const PreferenceValue*, int>> open { { &value, 0 } };
    while (!open.empty()) {
        auto [item, above] = open.back();
        open.pop_back();
        if (item->is_binary()) {
            deepest = std::max(deepest, above + 1);
        } else if (item->is_structured()) {
            deepest = std::max(deepest, above + 1);
            for (const auto& child : *item) open.emplace_back(&child, above + 1);
        }
    }
    return deepest;
}

std::optional<Values> decode(std::string_view text, std::string* reason)
{
    if (text.size() > maxFileBytes) return refuse(reason, "larger than 16 MiB");
    DepthCheck check(kDocumentLevels + maxValueDepth);
    const bool wellFormed = PreferenceValue::sax_parse(text, &check);
    // Asked before wellFormed, since stopping for depth also makes sax_parse return false and
    // would be reported as "not JSON".
    if (check.tooDeep()) return refuse(reason, "nested deeper than 64 levels");
    if (!wellFormed) return refuse(reason, "not JSON");
    auto parsed = PreferenceValue::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return refuse(reason, "not JSON");
    auto values = parsed.find("values");
    if (values == parsed.end() || !values->is_object()) return refuse(reason, "no values");
    Values out;
    for (auto item = values->begin(); item != values->end(); ++item) {
        // One damaged value refuses the whole file, rather than dropping that key silently.
        if (!decodeInPlace(item.value())) return refuse(reason, "damaged data value");
        out.emplace(item.key(), std::move(item.value()));
    }
    return out;
}

std::string encode(const Values& values)
{
    // An explicit object, so that an empty map is written as {} and not null, which decode would
    // refuse.
    PreferenceValue encoded = PreferenceValue::object();
    for (const auto& [key, value] : values) encoded[key] = encodeValue(value);
    PreferenceValue document { { "version", kFileVersion }, { "values", std::move(encoded) } };
    // With the replace handler, invalid UTF-8 in a string becomes the replacement character; the
    // default handler would throw and nothing would be written.
    return document.dump(1, '\t', false, PreferenceValue::error_handler_t::replace);
}

} // namespace bexo::preferencesdocument
