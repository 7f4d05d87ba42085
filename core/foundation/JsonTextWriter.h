#pragma once
// Compact JSON text written straight into a string, member by member: the
// same text dumpJson gives for the same values in the same order, without
// building a Json tree first. For large documents written often (a thousand
// timers, rewritten after every change).
//
//   JsonTextWriter w(text);
//   w.beginObject();
//   w.key("armed"); w.number(300);
//   w.endObject();
//
// A number that is not finite is written as null (as dumpJson does) and
// marks the text: writers that refuse such records check allFinite().

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/foundation/EnumText.h"
#include "core/foundation/Instant.h"
#include "core/foundation/Json.h"
#include "core/foundation/Uuid.h"

namespace bexo {

class JsonTextWriter {
public:
    explicit JsonTextWriter(std::string& out)
        : out_(out)
    {
    }

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    // An object's member name; its value follows.
    void key(std::string_view name);

    void text(std::string_view value);
    void boolean(bool value);
    void integer(std::int64_t value);
    // Whole values without a fraction, as numberJson writes them.
    void number(double value);
    void uuid(const Uuid& value) { text(value.text()); }
    void instant(Instant value, InstantForm form);
    template <TextEnum E> void enumeration(E value) { text(toText(value)); }
    // Any value built the ordinary way, written as dumpJson writes it.
    void json(const Json& value);

    bool allFinite() const { return allFinite_; }

private:
    void open(char bracket);
    void close(char bracket);
    // The comma before a value that follows another at the same level.
    void separate();

    std::string& out_;
    bool afterValue_ = false;
    bool allFinite_ = true;
};

} // namespace bexo
