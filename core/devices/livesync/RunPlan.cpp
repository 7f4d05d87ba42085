/*
 * Converts a run plan and its three phase lengths to JSON and back. Writing checks the numbers
 * first and gives no value when one is not finite. Reading stops at the first key that fails and
 * returns that key's error, so a caller gets a whole plan or none. The lengths are an object
 * nested in the plan, and a failure inside them is passed on unchanged.
 */
#include "core/devices/livesync/RunPlan.h"

#include <cmath>

#include "core/devices/livesync/LiveRunLimits.h"

namespace bexo {

RunLengths::RunLengths(double work, double shortBreak, double longBreak)
    : work(work)
    , shortBreak(shortBreak)
    , longBreak(longBreak)
{
}

std::optional<Json> RunLengths::toJson() const
{
    // JSON has no form for NaN or infinity, so one such length drops the whole object.
    if (!std::isfinite(work) || !std::isfinite(shortBreak) || !std::isfinite(longBreak)) return std::nullopt;
    Json out = Json::object();
    out["work"] = numberJson(work);
    out["shortBreak"] = numberJson(shortBreak);
    out["longBreak"] = numberJson(longBreak);
    return out;
}

Decoded<RunLengths> RunLengths::fromJson(const Json& json)
{
    using Result = Decoded<RunLengths>;
    if (!json.is_object()) return Result::failure("lengths are not an object");
    RunLengths lengths;
    // Each key is paired with the address of its field in the local lengths, so one loop reads all
    // three; with two bad keys, the earlier one in this list is reported.
    for (auto [key, field] : { std::pair { "work", &lengths.work }, std::pair { "shortBreak", &lengths.shortBreak },
             std::pair { "longBreak", &lengths.longBreak } })
        if (!readRequired(json, key, *field)) return Result::failure(missingOrMistypedKey(key));
    return lengths;
}

RunPlan::RunPlan(Uuid runID, TimerRunKind kind, Instant startedAt, RunLengths lengths, std::int64_t rounds,
    std::string label, std::string origin)
    : runID(runID)
    , kind(kind)
    , startedAt(startedAt)
    , lengths(lengths)
    , rounds(rounds)
    , label(std::move(label))
    , origin(std::move(origin))
{
}

std::optional<Json> RunPlan::toJson(InstantForm form) const
{
    auto lengthsJson = lengths.toJson();
    // Lengths that could not be written are an empty optional here and must be caught before the
    // dereference below.
    if (!lengthsJson || !std::isfinite(startedAt.secondsSinceReferenceDate())) return std::nullopt;
    Json out = Json::object();
    out["runID"] = runID.text();
    out["kind"] = std::string(toText(kind));
    out["startedAt"] = instantJson(startedAt, form);
    out["lengths"] = std::move(*lengthsJson);
    out["rounds"] = rounds;
    out["label"] = label;
    out["origin"] = origin;
    return out;
}

Decoded<RunPlan> RunPlan::fromJson(const Json& json, InstantForm form)
{
    using Result = Decoded<RunPlan>;
    if (!json.is_object()) return Result::failure("a plan is not an object");
    RunPlan plan;
    if (!readRequired(json, "runID", plan.runID)) return Result::failure(missingOrMistypedKey("runID"));
    if (!readRequired(json, "kind", plan.kind)) return Result::failure(missingOrMistypedKey("kind"));
    if (!readRequired(json, "startedAt", plan.startedAt, form))
        return Result::failure(missingOrMistypedKey("startedAt"));
    const Json* lengthsJson = findKey(json, "lengths");
    // An absent key and an explicit null give the same error; a present object with a bad length
    // gives the inner error instead.
    if (!lengthsJson || lengthsJson->is_null()) return Result::failure(missingOrMistypedKey("lengths"));
    auto lengths = RunLengths::fromJson(*lengthsJson);
    if (!lengths) return Result::failure(lengths.error());
    plan.lengths = *lengths;
    if (!readRequired(json, "rounds", plan.rounds)) return Result::failure(missingOrMistypedKey("rounds"));
    // A count equal to the maximum still reads; one more is refused.
    if (plan.rounds > LiveRunLimits::maximumRounds) return Result::failure("a plan with too many rounds");
    if (!readRequired(json, "label", plan.label)) return Result::failure(missingOrMistypedKey("label"));
    if (!readRequired(json, "origin", plan.origin)) return Result::failure(missingOrMistypedKey("origin"));
    return plan;
}

} // namespace bexo
