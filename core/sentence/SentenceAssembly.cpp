// Turning the readings of a phrase's slices into planned timers with their
// waiting links, and the rule reader's entry for a whole phrase.

#include "core/duration/DurationFormat.h"
#include "core/sentence/SentenceLog.h"
#include "core/sentence/SentenceReader.h"
#include "core/sentence/SentenceRules.h"

namespace bexo {

using namespace sentence;

// Lengths 300 and 600 followed by a queued 60 form groups 0, 0 and 1; the lead of group 0 is entry
// 1, so the third timer follows id 1. The first entry's queued flag has no effect, as nothing
// comes before it.
Outcome SentenceReader::assemble(const std::vector<Entry>& entries)
{
    if (entries.empty()) return Outcome::failed();
    // Consecutive entries start together; a queued one opens the next group.
    std::vector<std::size_t> group(entries.size(), 0);
    for (std::size_t i = 1; i < entries.size(); ++i) group[i] = group[i - 1] + (entries[i].queued ? 1 : 0);
    // The lead of a group is its longest entry; a tie goes to the later one.
    std::vector<std::size_t> lead(group.back() + 1, entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::size_t& current = lead[group[i]];
        // The entry count stands for no lead yet and must be tested first, since as an index it is
        // past the end.
        if (current == entries.size() || entries[i].seconds >= entries[current].seconds) current = i;
    }
    std::vector<PlannedTimer> timers;
    timers.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        PlannedTimer timer { static_cast<int>(i), entries[i].name, entries[i].seconds, false, std::nullopt };
        if (group[i] > 0) {
            timer.afterPrevious = true;
            // An entry's index doubles as its timer's id, so the lead can be stored as it is. The
            // timers of a group all wait on the same lead, not on their neighbour.
            timer.follows = static_cast<int>(lead[group[i] - 1]);
        }
        timers.push_back(std::move(timer));
    }
    return Outcome::read(std::move(timers));
}

// One invalid slice is enough, even when the others read well; `SentenceHost` uses this to choose
// between its two failures.
bool SentenceReader::holdsLengthOutOfRange(std::string_view phrase)
{
    for (const auto& slice : splitSentence(phrase))
        if (codeRead(slice.text).kind == LocalRead::Kind::invalid) return true;
    return false;
}

// All or nothing: the first slice that is not a timer drops the whole phrase, so a caller never
// gets only part of it. The log line tells which cause it was.
std::optional<std::vector<PlannedTimer>> SentenceReader::localTimers(std::string_view phrase)
{
    const auto slices = splitSentence(phrase);
    if (slices.empty()) {
        SentenceLog::aboutText("commit drop codeRead empty", phrase);
        return std::nullopt;
    }
    std::vector<Entry> entries;
    entries.reserve(slices.size());
    for (const auto& slice : slices) {
        const LocalRead read = codeRead(slice.text);
        switch (read.kind) {
        case LocalRead::Kind::needsModel:
            SentenceLog::aboutText("commit drop codeRead needs model", slice.text);
            return std::nullopt;
        case LocalRead::Kind::invalid:
            SentenceLog::aboutText("commit drop codeRead invalid", slice.text);
            return std::nullopt;
        case LocalRead::Kind::timer:
            entries.push_back({ read.name, read.seconds, slice.queued });
            break;
        }
    }
    Outcome outcome = assemble(entries);
    if (outcome.kind != Outcome::Kind::timers || outcome.timers.empty()) {
        SentenceLog::aboutText("commit drop codeRead assemble", phrase);
        return std::nullopt;
    }
    return std::move(outcome.timers);
}

// Reads like `localTimers` but forgives the last slice: with two slices of which only the first
// reads, the preview shows that one timer.
std::optional<SentencePreview> SentenceReader::localPreview(std::string_view phrase)
{
    if (DurationFormat::parse(phrase)) return std::nullopt;
    const auto slices = splitSentence(phrase);
    std::vector<Entry> entries;
    entries.reserve(slices.size());
    for (std::size_t i = 0; i < slices.size(); ++i) {
        const LocalRead read = codeRead(slices[i].text);
        if (read.kind == LocalRead::Kind::timer) {
            entries.push_back({ read.name, read.seconds, slices[i].queued });
            continue;
        }
        // Only the slice at the caret may still be unfinished.
        if (i + 1 < slices.size()) return std::nullopt;
    }
    Outcome outcome = assemble(entries);
    // A lone unfinished slice leaves no entries, so `assemble` fails and there is no preview.
    if (outcome.kind != Outcome::Kind::timers || outcome.timers.empty()) return std::nullopt;
    return SentencePreview { false, std::move(outcome.timers) };
}

} // namespace bexo
