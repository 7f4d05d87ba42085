#pragma once
// Enumerations stored as their raw text. An enumeration opts in by
// specialising EnumTexts with its table; toText / fromText then work, and the
// JSON helpers read and write it. Unknown text, other capitalisation
// included, gives no value.
//
//   template <> struct EnumTexts<TimerPhase> {
//       static constexpr std::array<std::pair<TimerPhase, std::string_view>, 2> table{{
//           {TimerPhase::idle, "idle"}, {TimerPhase::running, "running"}}};
//   };

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

namespace bexo {

template <class E>
struct EnumTexts; // specialise with `static constexpr std::array<std::pair<E, std::string_view>, N> table`

template <class E>
concept TextEnum = std::is_enum_v<E> && requires
{
    EnumTexts<E>::table;
};

template <TextEnum E> constexpr std::string_view toText(E value)
{
    for (const auto& [item, text] : EnumTexts<E>::table)
        if (item == value) return text;
    return {};
}

template <TextEnum E> constexpr std::optional<E> fromText(std::string_view text)
{
    for (const auto& [item, itemText] : EnumTexts<E>::table)
        if (itemText == text) return item;
    return std::nullopt;
}

// Every case in declaration order.
template <TextEnum E> constexpr auto allCases()
{
    std::array<E, EnumTexts<E>::table.size()> cases {};
    for (std::size_t i = 0; i < cases.size(); ++i) cases[i] = EnumTexts<E>::table[i].first;
    return cases;
}

} // namespace bexo
