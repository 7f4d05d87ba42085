#pragma once
// The recorded phrase of the pocketsphinx-testdata package: "go forward ten
// meters", 16 kHz mono 16-bit little-endian, about 2.8 seconds.

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/dictation/CaptureServices.h"

#ifndef BEXO_POCKETSPHINX_TESTDATA
#define BEXO_POCKETSPHINX_TESTDATA "/usr/share/pocketsphinx/test/data"
#endif

namespace bexo {

inline const std::string kDictationFixture = std::string(BEXO_POCKETSPHINX_TESTDATA) + "/goforward.raw";

// The fixture's samples; empty when the package is not installed.
inline std::vector<std::int16_t> dictationFixture()
{
    std::ifstream in(kDictationFixture, std::ios::binary);
    std::vector<std::int16_t> samples;
    std::int16_t sample;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
    return samples;
}

// Cut as the capture delivers it: 1024 frames a buffer.
inline std::vector<std::shared_ptr<const AudioBuffer>> fixtureBuffers(const std::vector<std::int16_t>& samples)
{
    std::vector<std::shared_ptr<const AudioBuffer>> buffers;
    for (std::size_t at = 0; at < samples.size(); at += 1024) {
        const std::size_t end = std::min(samples.size(), at + 1024);
        buffers.push_back(AudioBuffer::ofInts({ 16000, 1 },
            std::vector<std::int16_t>(samples.begin() + static_cast<std::ptrdiff_t>(at),
                samples.begin() + static_cast<std::ptrdiff_t>(end))));
    }
    return buffers;
}

} // namespace bexo
