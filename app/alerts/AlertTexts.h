#pragma once
// The texts of the alarm sounds and the notifications, English and Spanish.

namespace bexo {

struct AlertTexts {
    AlertTexts() = delete;

    // Adds the tables to the text registry once; later calls do nothing.
    static void install();
};

} // namespace bexo
