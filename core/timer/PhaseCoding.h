#pragma once
// How the two phase enumerations travel: as their raw text, a single JSON
// text value. Decoding tells an unknown text (data corrupted) from a value
// that is not text (type mismatch); the record holding the phase decides
// what either means, the phase never substitutes a default.

#include <optional>
#include <ostream>

#include "core/foundation/Json.h"
#include "core/timer/TimerPhase.h"

namespace bexo {

enum class PhaseDecodeError { dataCorrupted, typeMismatch };

template <class Phase> struct PhaseDecoded {
    std::optional<Phase> value;
    std::optional<PhaseDecodeError> error;

    explicit operator bool() const { return value.has_value(); }
};

template <class Phase>
requires(std::is_same_v<Phase, TimerPhase> || std::is_same_v<Phase, PomodoroPhase>) Json encodePhase(Phase phase)
{
    return std::string(toText(phase));
}

template <class Phase>
requires(std::is_same_v<Phase, TimerPhase> || std::is_same_v<Phase, PomodoroPhase>) PhaseDecoded<Phase> decodePhase(
    const Json& value)
{
    if (!value.is_string()) return { std::nullopt, PhaseDecodeError::typeMismatch };
    auto phase = fromText<Phase>(value.get_ref<const std::string&>());
    if (!phase) return { std::nullopt, PhaseDecodeError::dataCorrupted };
    return { phase, std::nullopt };
}

// The printed form is the case name, equal to the raw text.
inline std::ostream& operator<<(std::ostream& out, TimerPhase phase)
{
    return out << toText(phase);
}
inline std::ostream& operator<<(std::ostream& out, PomodoroPhase phase)
{
    return out << toText(phase);
}

} // namespace bexo
