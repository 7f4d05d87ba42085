#pragma once
// The vocabulary of the alarm plan: the kinds of alarm, one system alarm that
// should exist, one timer as the roster sees it, and the permission and
// route enumerations. Linux has no system alarm service; these are the rules
// an adapter to one would follow.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/foundation/EnumText.h"
#include "core/foundation/Instant.h"
#include "core/foundation/Uuid.h"
#include "core/timer/TimerPhase.h"

namespace bexo {

enum class AlarmKind { untilStop, phaseChime };

template <> struct EnumTexts<AlarmKind> {
    static constexpr std::array<std::pair<AlarmKind, std::string_view>, 2> table { {
        { AlarmKind::untilStop, "untilStop" },
        { AlarmKind::phaseChime, "phaseChime" },
    } };
};

struct AlarmRequest {
    Uuid id;
    Instant fire;
    std::string name;
    std::optional<std::string> soundFile; // none: a silent alarm
    AlarmKind kind = AlarmKind::untilStop;
    std::string accentID;

    bool operator==(const AlarmRequest&) const = default;
};

struct AlarmSource {
    Uuid id;
    TimerPhase phase = TimerPhase::idle;
    std::optional<Instant> endsAt;
    std::string name;
    bool alarming = false;
    bool pomodoro = false;

    bool operator==(const AlarmSource&) const = default;
};

enum class AlarmAuthorization { notDetermined, denied, authorized };
enum class AlarmPath { ask, alarmKit, fallback };

struct AlarmID {
    AlarmID() = delete;

    // The chime of one phase end of a Pomodoro timer: the timer's id mixed
    // with the fire time's whole second since 1970, as a version-4 id. The
    // same timer and second give the same id on every device.
    static Uuid phaseChime(const Uuid& timer, Instant fire);
};

} // namespace bexo
