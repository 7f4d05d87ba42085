#pragma once
// Which system alarms should exist for a set of timers, and the ordered
// commands that turn the alarms that exist into those. Stateless: the
// caller keeps the live list of alarms it has handed to the system.

#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "core/alarms/BexoAlarmRequest.h"

namespace bexo {

struct BexoAlarmCommand {
    enum class Kind { schedule, cancel, stop };

    Kind kind = Kind::cancel;
    BexoAlarmRequest request; // the alarm to schedule; for cancel and stop only its id counts

    static BexoAlarmCommand schedule(BexoAlarmRequest request) { return { Kind::schedule, std::move(request) }; }
    static BexoAlarmCommand cancel(const Uuid& id) { return { Kind::cancel, idOnly(id) }; }
    static BexoAlarmCommand stop(const Uuid& id) { return { Kind::stop, idOnly(id) }; }

    const Uuid& id() const { return request.id; }

    bool operator==(const BexoAlarmCommand&) const = default;

private:
    static BexoAlarmRequest idOnly(const Uuid& id)
    {
        BexoAlarmRequest request;
        request.id = id;
        return request;
    }
};

struct BexoAlarmRoster {
    BexoAlarmRoster() = delete;

    static constexpr double chimeSeconds = 4;
    static constexpr const char* fallbackName = "Bexo";
    static constexpr double loopArmGrace = 2;

    static std::string displayName(const std::string& name);
    static std::vector<BexoAlarmRequest> desiredAlarms(const std::vector<BexoAlarmSource>& sources, Instant now,
        const std::optional<std::string>& soundFile, const std::string& accentID);
    // Commands for alarms that exist first, by id, then new schedules by id.
    static std::vector<BexoAlarmCommand> reconcile(const std::vector<BexoAlarmRequest>& live,
        const std::vector<BexoAlarmSource>& sources, Instant now, const std::optional<std::string>& soundFile,
        const std::string& accentID);
    static std::vector<BexoAlarmRequest> applying(
        const std::vector<BexoAlarmCommand>& commands, std::vector<BexoAlarmRequest> live);

    static bool shouldArmInAppLoop(bool sceneActive, Instant fire, Instant now);
    static std::set<Uuid> inAppRing(std::set<Uuid> ringing, const std::vector<Uuid>& justFinished, bool arm);
    static bool playsUntilStopInApp(BexoAlarmPath route, bool sceneActive, const std::optional<std::string>& soundFile,
        bool soundEnabled, bool anyFinishedAlarm);
};

} // namespace bexo
