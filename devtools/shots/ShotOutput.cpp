/*
 * Prints the harness's text lines and image frames and writes its PNG files. Text lines go through
 * one private method that cleans, ends and flushes them, while the base64 body of a frame skips
 * the stdio buffer. Failures are counted as they are printed, and the count stays with the object.
 */
#include "devtools/shots/ShotOutput.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

#include "core/foundation/Base64.h"
#include "platform/AtomicFile.h"

namespace bexo {

namespace {

// Screenshots are for looking at: readable by others, like any picture.
constexpr unsigned kImageMode = 0644;

// A write may take only part of the bytes, so the view shrinks by what was taken and the loop goes
// on. An interrupted call is repeated; any other error, or a zero result, ends the loop.
void writeRaw(std::FILE* stream, std::string_view bytes)
{
    const int fd = ::fileno(stream);
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

} // namespace

ShotOutput& ShotOutput::standard()
{
    static ShotOutput output(stdout, stderr);
    return output;
}

std::string ShotOutput::printable(std::string_view text)
{
    std::string clean(text);
    for (char& c : clean) {
        // Without the unsigned conversion, UTF-8 bytes from 0x80 up could compare as negative and
        // be replaced; as it is, "é" stays and a tab becomes '?'.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) c = '?';
    }
    return clean;
}

void ShotOutput::line(std::FILE* stream, std::string_view text)
{
    // The newline is added after the cleaning, which would otherwise turn it into '?'.
    const std::string clean = printable(text) + "\n";
    std::fwrite(clean.data(), 1, clean.size(), stream);
    std::fflush(stream);
}

void ShotOutput::frame(std::string_view name, std::string_view png)
{
    // The header and the end line go through the buffered stream, the
    // base64 straight to the descriptor: flushing around it keeps the order.
    line(out_, "SHOTB64 " + std::string(name));
    writeRaw(out_, base64Encode(std::vector<std::uint8_t>(png.begin(), png.end())));
    std::fputs("\nSHOTB64END\n", out_);
    std::fflush(out_);
}

void ShotOutput::wrote(const std::filesystem::path& file)
{
    line(err_, "WROTE " + file.string());
}

void ShotOutput::failure(std::string_view text)
{
    ++failures_;
    line(err_, text);
}

void ShotOutput::note(std::string_view text)
{
    line(err_, text);
}

bool ShotOutput::writeFileOrFrame(const std::filesystem::path& file, std::string_view png)
{
    if (writeFileAtomically(file, png, kImageMode).ok) {
        wrote(file);
        return true;
    }
    // Falling back to a frame does not raise the failure count; the caller learns of it from the
    // result alone.
    frame(file.filename().string(), png);
    return false;
}

} // namespace bexo
