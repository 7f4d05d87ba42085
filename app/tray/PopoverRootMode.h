#pragma once
// What the popover shows: the menu, or the confirm step of a pulled length.

namespace bexo {

struct PopoverRootMode {
    enum class Kind { menu, confirm };
    Kind kind = Kind::menu;
    double seconds = 0; // the pulled length, for `confirm`

    static PopoverRootMode menu() { return {}; }
    static PopoverRootMode confirm(double seconds) { return { Kind::confirm, seconds }; }
    bool isConfirm() const { return kind == Kind::confirm; }

    bool operator==(const PopoverRootMode&) const = default;
};

} // namespace bexo
