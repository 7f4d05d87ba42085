#pragma once
// A spoken mascot line. Records that carry it keep the key as opaque text and
// never look it up.

#include <string>

namespace bexo {

struct BexoSpokenLine {
    std::string key;  // the line's English text

    bool operator==(const BexoSpokenLine&) const = default;
};

}  // namespace bexo
