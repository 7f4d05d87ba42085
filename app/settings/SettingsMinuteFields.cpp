/*
 * Holds the edit rules for the two drafts, whose callers pass in the stored value at each call. A
 * focus loss enters through blur, which commits unless escape ran first. Escape only marks
 * revertOnEscape and shows the stored value; the next blur uses up the mark, so leaving the field
 * does not write the dropped text.
 */
#include "app/settings/SettingsMinuteFields.h"

#include <algorithm>
#include <charconv>

#include "core/duration/DurationFormat.h"
#include "core/foundation/UnicodeText.h"

namespace bexo {

std::optional<int> KeepAwakeMinutesDraft::wholeMinutes(const std::string& text)
{
    const std::string trimmed = text::trimmed(text);
    std::string_view digits = trimmed;
    // The minus is dropped only for the digit check; from_chars reads it again from the trimmed
    // text.
    if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    // Only ASCII digits read as base-10 numerals.
    for (const char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // Digits too large for an int fail here, so commit brings back the stored minutes instead of
    // clamping to 720.
    if (error != std::errc() || end != trimmed.data() + trimmed.size()) return std::nullopt;
    return value;
}

std::optional<int> KeepAwakeMinutesDraft::commit(int minutes)
{
    const auto read = wholeMinutes(draft);
    if (!read) {
        show(minutes);
        return std::nullopt;
    }
    // Out-of-range numbers are pulled in rather than refused: "-20" becomes 5 and "1000" becomes
    // 720. The draft shows the clamped value even when nothing needs writing.
    const int value = std::clamp(*read, kLowest, kHighest);
    show(value);
    if (value == minutes) return std::nullopt;
    return value;
}

void KeepAwakeMinutesDraft::escape(int minutes)
{
    revertOnEscape = true;
    show(minutes);
}

std::optional<int> KeepAwakeMinutesDraft::blur(int minutes)
{
    if (revertOnEscape) {
        revertOnEscape = false;
        show(minutes);
        return std::nullopt;
    }
    return commit(minutes);
}

void PresetLengthDraft::show(double seconds)
{
    draft = DurationFormat::clock(seconds);
    invalid = false;
}

void PresetLengthDraft::edited(std::string text)
{
    draft = std::move(text);
    invalid = false;
}

bool PresetLengthDraft::commitReturn(const Store& store)
{
    const auto seconds = DurationFormat::parse(draft);
    if (!seconds) {
        holdInvalid = true;
        invalid = true;
        return false;
    }
    holdInvalid = false;
    if (store) store(*seconds);
    show(*seconds);
    return true;
}

bool PresetLengthDraft::commitBlur(double seconds, const Store& store)
{
    if (holdInvalid) {
        holdInvalid = false;
        return true;
    }
    const auto read = DurationFormat::parse(draft);
    if (!read) {
        // A mark still set means this same text was refused before, since edited clears it; now
        // the stored length replaces the text.
        if (invalid) {
            show(seconds);
            return true;
        }
        invalid = true;
        return false;
    }
    if (store) store(*read);
    draft = DurationFormat::clock(*read);
    return true;
}

void PresetLengthDraft::escape(double seconds)
{
    revertOnEscape = true;
    show(seconds);
    // show clears the invalid mark but not this hold, which would make a later commitBlur return
    // without storing.
    holdInvalid = false;
}

bool PresetLengthDraft::blur(double seconds, const Store& store)
{
    if (revertOnEscape) {
        revertOnEscape = false;
        show(seconds);
        holdInvalid = false;
        return true;
    }
    return commitBlur(seconds, store);
}

} // namespace bexo
