#pragma once
// Mascot lines ready to show. A spoken line keeps the cue's English key (the
// phone's activity records carry it as opaque text); a remark holds the
// translated text.

#include <string>

namespace bexo {

struct MascotLine {
    std::string key; // the cue's English text
    std::string imageName; // the mood picture

    bool operator==(const MascotLine&) const = default;
};

struct MascotRemark {
    std::string text; // already translated
    std::string imageName; // the mood picture

    bool operator==(const MascotRemark&) const = default;
};

} // namespace bexo
