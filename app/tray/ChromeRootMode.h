#pragma once
// What the popover shows: the menu, or the confirm step of a pulled length.

namespace bexo {

struct ChromeRootMode {
    enum class Kind { menu, confirm };
    Kind kind = Kind::menu;
    double seconds = 0; // the pulled length, for `confirm`

    static ChromeRootMode menu() { return {}; }
    static ChromeRootMode confirm(double seconds) { return { Kind::confirm, seconds }; }
    bool isConfirm() const { return kind == Kind::confirm; }

    bool operator==(const ChromeRootMode&) const = default;
};

} // namespace bexo
