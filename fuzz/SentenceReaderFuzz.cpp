// libFuzzer entry: the sentence readers over any typed or dictated text.
// Besides not crashing, every reading must keep the promises its callers
// rely on: slices are never empty, lengths stay within 1 to 43200 seconds,
// a timer only waits for an earlier one, names are never empty.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/foundation/Log.h"
#include "core/sentence/SentenceGate.h"
#include "core/sentence/SentenceHost.h"
#include "core/sentence/SentencePlain.h"
#include "core/sentence/SentenceReader.h"

namespace {

using bexo::PlannedTimer;
using bexo::SentenceReader;

void require(bool condition)
{
    if (!condition) std::abort();
}

void checkTimers(const std::vector<PlannedTimer>& timers)
{
    require(!timers.empty());
    for (std::size_t i = 0; i < timers.size(); ++i) {
        const auto& timer = timers[i];
        require(timer.id == static_cast<int>(i));
        require(!timer.name.empty());
        require(timer.seconds >= 1 && timer.seconds <= 43200);
        require(timer.afterPrevious == timer.follows.has_value());
        if (timer.follows) require(*timer.follows >= 0 && *timer.follows < timer.id);
    }
}

void checkRead(const SentenceReader::LocalRead& read)
{
    if (read.kind != SentenceReader::LocalRead::Kind::timer) return;
    require(!read.name.empty());
    require(read.seconds >= 1 && read.seconds <= 43200);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The readers log every refusal; the fuzzer needs none of it.
    bexo::Log::setSink([](bexo::LogLevel, std::string_view, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const auto slices = SentenceReader::splitSentence(text);
    for (std::size_t i = 0; i < slices.size(); ++i) {
        require(!slices[i].text.empty());
        if (i == 0) require(!slices[i].queued);
        checkRead(SentenceReader::codeRead(slices[i].text));
    }
    if (auto timers = SentenceReader::localTimers(text)) checkTimers(*timers);
    if (auto timers = bexo::SentencePlain::timers(text)) checkTimers(*timers);

    checkRead(SentenceReader::wordRead(text));
    (void)SentenceReader::bareRuns(text);
    std::vector<SentenceReader::Range> ranges;
    for (const auto& mark : SentenceReader::scan(text)) {
        require(mark.range.start < mark.range.end);
        require(std::isfinite(mark.value));
        ranges.push_back(mark.range);
    }
    (void)SentenceReader::excise(text, ranges);
    require(!SentenceReader::displayName(text).empty());
    (void)SentenceReader::stripEdgeMarks(text);
    (void)SentenceReader::polish(text);

    // The checks of a model's answer, with the text as the name and as the slice.
    for (double number : SentenceReader::numberTokens(text)) require(std::isfinite(number));
    (void)SentenceReader::letterRuns(text);
    if (auto name = SentenceReader::modelName(text)) require(!name->empty());
    if (auto checked = SentenceReader::validate({ std::string(text), 5, bexo::SentenceUnit::minutes }, text))
        require(checked->seconds == 300 && !checked->name.empty());

    // The whole resolution, with no model on this system: it answers at once.
    static bexo::SentenceHost host(nullptr);
    bool answered = false;
    host.resolve(std::string(text), [&](bexo::SentenceResolution resolution) {
        answered = true;
        if (resolution.kind == bexo::SentenceResolution::Kind::codeRead) checkTimers(resolution.timers);
        if (resolution.kind == bexo::SentenceResolution::Kind::plain)
            require(resolution.seconds >= 1 && resolution.seconds <= 43200);
    });
    require(answered);

    (void)bexo::SentenceGate::numberRuns(text);
    (void)bexo::SentenceGate::hasLengthWord(text);
    (void)bexo::SentenceGate::wantsModel(text);
    return 0;
}
