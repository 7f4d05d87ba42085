/*
 * Orders two strings by their NFC bytes and returns exactly -1, 0 or 1. Pure ASCII pairs skip the
 * normalizer, because composition leaves ASCII unchanged.
 */
#include "core/devices/livesync/LiveTextOrder.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <string>

namespace bexo {

namespace {

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// UTF-8 byte order is code-point order, so the composed forms compare as bytes.
std::string composed(std::string_view text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    // Without a normalizer the text stands as it is, so its raw bytes are compared.
    if (U_FAILURE(status)) return std::string(text);
    const auto source
        = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    const icu::UnicodeString normal = nfc->normalize(source, status);
    if (U_FAILURE(status)) return std::string(text);
    std::string out;
    normal.toUTF8String(out);
    return out;
}

int sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

int liveTextCompare(std::string_view a, std::string_view b)
{
    if (isAscii(a) && isAscii(b)) return sign(a.compare(b));
    // Both composed strings are temporaries that live until the full expression ends, so the view
    // stays valid during the comparison.
    return sign(std::string_view(composed(a)).compare(composed(b)));
}

} // namespace bexo
