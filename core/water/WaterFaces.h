#pragma once
// The mascot's expression on the phone's water page, turning with the hour.

#include <array>
#include <string_view>

namespace bexo {

struct WaterFaces {
    WaterFaces() = delete;

    static constexpr std::array<std::string_view, 8> rotation { "cocky", "nonchalant", "cheeks", "laugh", "default",
        "bored", "pouty", "sleeping" };

    // The entry at the hour modulo 8, counted from 0 for negative hours too.
    static constexpr std::string_view expression(int hour)
    {
        const int size = static_cast<int>(rotation.size());
        return rotation[static_cast<std::size_t>(((hour % size) + size) % size)];
    }
};

} // namespace bexo
