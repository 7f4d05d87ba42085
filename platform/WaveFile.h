#pragma once
// Reads the header of a RIFF/WAVE file: enough to know how long it plays.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace bexo {

struct WaveFormat {
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint32_t dataBytes = 0;

    // Seconds of sound in the data chunk.
    double duration() const;
};

// None when the bytes are not a readable PCM WAVE header.
std::optional<WaveFormat> readWaveFormat(std::string_view bytes);
std::optional<WaveFormat> readWaveFile(const std::filesystem::path& path);

} // namespace bexo
