#pragma once
// The editing rules of the two small fields of the settings pages: the
// keep-awake minutes (digits only, kept within 5 to 720) and a quick
// preset's length (any length the duration reader takes). Both keep a
// draft apart from the stored value: Return commits, leaving commits,
// Escape reverts.

#include <functional>
#include <optional>
#include <string>

namespace bexo {

struct KeepAwakeMinutesDraft {
    static constexpr int kLowest = 5;
    static constexpr int kHighest = 720;

    std::string draft;
    bool revertOnEscape = false;

    // "15", " 90 ", "-20" read; "+5", "1.5", "5m" and "" do not.
    static std::optional<int> wholeMinutes(const std::string& text);

    void show(int minutes) { draft = std::to_string(minutes); }
    // Returns the value to write, when it differs from `minutes`.
    std::optional<int> commit(int minutes);
    void escape(int minutes);
    // The field lost its focus: revert after Escape, else commit.
    std::optional<int> blur(int minutes);
};

struct PresetLengthDraft {
    std::string draft;
    bool invalid = false;
    bool holdInvalid = false;
    bool revertOnEscape = false;

    using Store = std::function<void(double seconds)>;

    void show(double seconds);
    void edited(std::string text);
    // Return: false when the text is refused (the caller shakes or, with
    // reduced motion, outlines it).
    bool commitReturn(const Store& store);
    // Leaving the field: false when a text that does not read is refused
    // (marked and kept, as a refused Return is); the next focus loss
    // without an edit shows the stored length again.
    bool commitBlur(double seconds, const Store& store);
    void escape(double seconds);
    bool blur(double seconds, const Store& store);
};

} // namespace bexo
