#pragma once
// A record of the journal's cloud: a type, a name, a map of typed fields and
// the server's metadata of it (its "system fields": the version the server
// last confirmed and the record's fields as they were then). One record is
// one item of the sync location, stored as JSON of our own form:
//
//   {"recordType":"JournalEntry","recordName":"E621…",
//    "fields":{"kind":{"type":"text","value":"pomodoro"},
//              "planned":{"type":"double","value":1500}, …}}
//
// Dates are seconds since 2001-01-01. The item's file name comes from the
// record's own name only (see fileName()).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/foundation/Instant.h"

namespace bexo {

using CloudValue = std::variant<std::string, double, std::int64_t, Instant>;

struct CloudRecord {
    static constexpr std::string_view kZoneName = "Journal";

    std::string type;
    std::string name;
    std::string zone { kZoneName };
    // In the order they were first set.
    std::vector<std::pair<std::string, CloudValue>> fields;
    // The server's version of the record; none for a record it never confirmed.
    std::optional<std::string> version;

    CloudRecord() = default;
    CloudRecord(std::string type, std::string name)
        : type(std::move(type))
        , name(std::move(name))
    {
    }

    void set(std::string_view key, CloudValue value);
    // Removes the field, as setting it to nothing does.
    void remove(std::string_view key);
    const CloudValue* get(std::string_view key) const;

    // Typed reads; the wrong type gives no value. A number is taken where it
    // is exactly representable in the type asked for.
    std::optional<std::string> text(std::string_view key) const;
    std::optional<double> number(std::string_view key) const;
    std::optional<std::int64_t> integer(std::string_view key) const;
    std::optional<Instant> date(std::string_view key) const;

    // The item's bytes at the location (type, name and fields; no version).
    std::string encode() const;
    // Damaged or foreign bytes give no record.
    static std::optional<CloudRecord> decode(std::string_view bytes);

    // The archived system fields: version, type, name and fields.
    std::string archiveSystemFields() const;
    // Bytes that do not open give no record.
    static std::optional<CloudRecord> fromSystemFields(std::string_view bytes);

    // The item's name at the location: the record name with every byte
    // outside letters, digits, "-", "_" and "." written as %XX, then ".json".
    static std::string fileName(std::string_view recordName);
    // The record name of an item's file name; none for names we did not write.
    static std::optional<std::string> recordName(std::string_view fileName);

    bool operator==(const CloudRecord&) const = default;
};

} // namespace bexo
