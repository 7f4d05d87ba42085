#include "platform/WaveFile.h"

#include <fstream>
#include <iterator>
#include <string>

namespace bexo {

namespace {

std::uint32_t little32(std::string_view bytes, std::size_t at)
{
    return std::uint32_t(std::uint8_t(bytes[at])) | std::uint32_t(std::uint8_t(bytes[at + 1])) << 8
        | std::uint32_t(std::uint8_t(bytes[at + 2])) << 16 | std::uint32_t(std::uint8_t(bytes[at + 3])) << 24;
}

std::uint16_t little16(std::string_view bytes, std::size_t at)
{
    return std::uint16_t(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8);
}

} // namespace

double WaveFormat::duration() const
{
    const double bytesPerSecond = double(sampleRate) * channels * (bitsPerSample / 8);
    return bytesPerSecond > 0 ? dataBytes / bytesPerSecond : 0;
}

std::optional<WaveFormat> readWaveFormat(std::string_view bytes)
{
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
    WaveFormat format;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = little32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > bytes.size()) return std::nullopt;
            if (little16(bytes, body) != 1) return std::nullopt; // PCM only
            format.channels = little16(bytes, body + 2);
            format.sampleRate = little32(bytes, body + 4);
            format.bitsPerSample = little16(bytes, body + 14);
            haveFormat = format.channels > 0 && format.sampleRate > 0 && format.bitsPerSample >= 8;
        } else if (id == "data") {
            if (!haveFormat) return std::nullopt;
            // A header may claim more than the file holds; count what is there.
            format.dataBytes = std::uint32_t(std::min<std::size_t>(size, bytes.size() - body));
            return format;
        }
        // Chunks are padded to an even length.
        const std::size_t next = body + std::size_t(size) + (size & 1);
        if (next <= at) return std::nullopt;
        at = next;
    }
    return std::nullopt;
}

std::optional<WaveFormat> readWaveFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Sounds are small; a header never needs more than the first kilobytes,
    // but the data chunk's real length needs the file's size.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return readWaveFormat(bytes);
}

} // namespace bexo
