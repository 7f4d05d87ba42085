#pragma once
// When dictation ends by itself: how loud audio must be to count as speech,
// how long a pause ends a phrase (longer after a bare number such as
// "tea 3", where more may follow), and the fixed stops.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace bexo {

struct EndOfSpeechRules {
    EndOfSpeechRules() = delete;

    static constexpr double kNoSpeechSeconds = 8.0;
    static constexpr double kSessionCapSeconds = 30.0;
    static constexpr double kPauseSeconds = 2.2;
    static constexpr double kBareNumberPauseSeconds = 4.0;
    static constexpr double kShortestPauseSeconds = 0.05;
    static constexpr double kMissedCatchSeconds = 2.0;
    static constexpr double kSpeechLevel = 0.015;
    static constexpr std::size_t kSampledFrames = 256;

    // One channel of a buffer, float samples at full scale 1.0 or 16-bit
    // samples. Reads at most 511 samples and allocates nothing: it runs on
    // the audio thread for every buffer.
    static bool speechLevel(const float* samples, std::size_t frames);
    static bool speechLevel(const std::int16_t* samples, std::size_t frames);

    // The pause before stopping, less the part of it already heard (the
    // quiet audio received, or the time, since the last speech audio, when
    // there was any), never under the shortest pause.
    static double pauseWait(bool bareNumber, std::optional<double> secondsSinceSpeech);

    static bool endsWithBareNumber(std::string_view text);
    // The last run of number characters, as code-point offsets [begin, end).
    static std::optional<std::pair<std::size_t, std::size_t>> lastDigitRun(std::u32string_view text);
    // A unit word ("min", "hours", ...) stands right before `start`.
    static bool unitPrecedes(std::size_t start, std::u32string_view text);
};

} // namespace bexo
