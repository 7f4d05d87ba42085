#pragma once
// Dates inside synced records. The coder that writes a document picks its date
// form; in the millisecond form a date keeps its fraction (the envelope and
// the archive round nothing), and every form refuses dates far outside any
// calendar so an outside number never reaches the timer's arithmetic.

#include <optional>
#include <string_view>

#include "core/foundation/Instant.h"
#include "core/foundation/Json.h"

namespace bexo {

// About 273,790 years either side of 1970: the range a JavaScript date holds.
inline constexpr double kSyncDateLimitSeconds1970 = 8.64e12;

Json syncDateJson(Instant value, InstantForm form);
std::optional<Instant> syncDateFromJson(const Json& value, InstantForm form);

// A required date: missing, null, not a number or out of range gives false.
bool readSyncDate(const Json& object, std::string_view key, Instant& out, InstantForm form);
// An optional date: missing or null gives none; a bad value gives false.
bool readOptionalSyncDate(const Json& object, std::string_view key, std::optional<Instant>& out, InstantForm form);
void writeOptionalSyncDate(Json& object, std::string_view key, const std::optional<Instant>& value, InstantForm form);

// A finite number: the readers take doubles only when JSON could hold them.
bool readFiniteNumber(const Json& object, std::string_view key, double& out);

}  // namespace bexo
