/*
 * Turns a stack and its sync rows into JSON text and reads it back. Writing goes through Envelope;
 * both readers accept an envelope only through currentEnvelope, which demands the exact version.
 * When that fails, decode goes on to try the other forms in turn, while decodeSync gives up, since
 * it takes sync rows from the envelope alone.
 */
#include "core/stack/archive/StackArchive.h"

#include "core/sync/SyncRecord.h"

namespace bexo {

namespace {

constexpr InstantForm kArchiveDateForm = InstantForm::millis1970;

std::optional<StackArchive::Envelope> currentEnvelope(const Json& json)
{
    auto envelope = StackArchive::Envelope::fromJson(json);
    if (!envelope || envelope->version != StackArchive::version) return std::nullopt;
    return envelope;
}

} // namespace

Json StackArchive::Envelope::toJson() const
{
    Json out = Json::object();
    out["version"] = version;
    out["stack"] = stack.toJson();
    if (sync) out["sync"] = syncedTimersJson(*sync, kArchiveDateForm);
    return out;
}

std::optional<StackArchive::Envelope> StackArchive::Envelope::fromJson(const Json& json)
{
    if (!json.is_object()) return std::nullopt;
    Envelope envelope;
    const Json* stack = findKey(json, "stack");
    if (!readRequired(json, "version", envelope.version) || !stack) return std::nullopt;
    auto readStack = TimerStack::fromJson(*stack);
    if (!readStack) return std::nullopt;
    envelope.stack = std::move(*readStack);
    // A missing or null sync key leaves the list absent. One that is there but cannot be read
    // fails the whole envelope, stack included.
    if (const Json* sync = findKey(json, "sync"); sync && !sync->is_null()) {
        envelope.sync = syncedTimersFromJson(*sync, kArchiveDateForm);
        if (!envelope.sync) return std::nullopt;
    }
    return envelope;
}

std::optional<std::string> StackArchive::encode(
    const TimerStack& stack, const std::optional<std::vector<SyncedTimer>>& sync)
{
    Json json = Envelope(stack, sync).toJson();
    if (!allNumbersFinite(json)) return std::nullopt;
    return dumpJson(json);
}

std::optional<TimerStack> StackArchive::decode(std::string_view bytes)
{
    auto json = parseJson(bytes);
    if (!json) return std::nullopt;

    if (auto envelope = currentEnvelope(*json)) return envelope->stack;

    if (findKey(*json, "timers"))
        if (auto bare = TimerStack::fromJson(*json)) return bare;

    if (auto record = SyncRecord<SessionSnapshot>::fromJson(*json)) {
        if (!record->value.pomodoroActive) return stack(record->value);
    }

    // A Pomodoro session is never turned into a stack.
    if (auto session = SessionSnapshot::fromJson(*json, kArchiveDateForm)) {
        if (!session->pomodoroActive) return stack(*session);
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::vector<SyncedTimer>> StackArchive::decodeSync(std::string_view bytes)
{
    auto json = parseJson(bytes);
    if (!json) return std::nullopt;
    auto envelope = currentEnvelope(*json);
    if (!envelope) return std::nullopt;
    // The list itself may be absent, so a valid envelope without sync rows and unreadable bytes
    // give the caller the same answer.
    return envelope->sync;
}

TimerStack StackArchive::stack(const SessionSnapshot& session)
{
    // A preset below 1 second is raised to 1, so 0.4 is armed as 1.
    const double armed = session.presetSeconds < 1 ? 1 : session.presetSeconds;
    // A lone row has no other row to wait for, so a queued session becomes idle.
    const TimerPhase phase = session.phase == TimerPhase::next ? TimerPhase::idle : session.phase;
    StackTimer row(Uuid::random(), "", armed, phase, session.endsAt, session.remaining, std::nullopt,
        session.alarming, std::nullopt, std::nullopt);
    // The identifier is random, so it is read back from the row to make the focus point at it.
    const Uuid id = row.id;
    return TimerStack({ row }, id);
}

} // namespace bexo
