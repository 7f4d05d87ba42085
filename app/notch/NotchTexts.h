#pragma once
// The notch's fixed texts in Spanish.

namespace bexo {

struct NotchTexts {
    NotchTexts() = delete;

    // Adds the table to the text registry once; later calls do nothing.
    static void install();
};

} // namespace bexo
