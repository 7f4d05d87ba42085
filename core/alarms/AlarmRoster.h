#pragma once
// Which system alarms should exist for a set of timers, and the ordered
// commands that turn the alarms that exist into those. Stateless: the
// caller keeps the live list of alarms it has handed to the system.

#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "core/alarms/AlarmRequest.h"

namespace bexo {

struct AlarmCommand {
    enum class Kind { schedule, cancel, stop };

    Kind kind = Kind::cancel;
    AlarmRequest request; // the alarm to schedule; for cancel and stop only its id counts

    static AlarmCommand schedule(AlarmRequest request) { return { Kind::schedule, std::move(request) }; }
    static AlarmCommand cancel(const Uuid& id) { return { Kind::cancel, idOnly(id) }; }
    static AlarmCommand stop(const Uuid& id) { return { Kind::stop, idOnly(id) }; }

    const Uuid& id() const { return request.id; }

    bool operator==(const AlarmCommand&) const = default;

private:
    static AlarmRequest idOnly(const Uuid& id)
    {
        AlarmRequest request;
        request.id = id;
        return request;
    }
};

struct AlarmRoster {
    AlarmRoster() = delete;

    static constexpr double chimeSeconds = 4;
    static constexpr const char* fallbackName = "Bexo";
    static constexpr double loopArmGrace = 2;

    static std::string displayName(const std::string& name);
    static std::vector<AlarmRequest> desiredAlarms(const std::vector<AlarmSource>& sources, Instant now,
        const std::optional<std::string>& soundFile, const std::string& accentID);
    // Commands for alarms that exist first, by id, then new schedules by id.
    static std::vector<AlarmCommand> reconcile(const std::vector<AlarmRequest>& live,
        const std::vector<AlarmSource>& sources, Instant now, const std::optional<std::string>& soundFile,
        const std::string& accentID);
    static std::vector<AlarmRequest> applying(
        const std::vector<AlarmCommand>& commands, std::vector<AlarmRequest> live);

    static bool shouldArmInAppLoop(bool sceneActive, Instant fire, Instant now);
    static std::set<Uuid> inAppRing(std::set<Uuid> ringing, const std::vector<Uuid>& justFinished, bool arm);
    static bool playsUntilStopInApp(AlarmPath route, bool sceneActive, const std::optional<std::string>& soundFile,
        bool soundEnabled, bool anyFinishedAlarm);
};

} // namespace bexo
