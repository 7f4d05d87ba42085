#pragma once
// The what's-new sheet's content: which list it shows for the model's
// flags (the redesign list, or the shorter 0.2.1 list once the redesign was
// seen), its title, and what dismissing it writes. Texts come back in the
// app's current language.

#include <string>
#include <vector>

namespace bexo {

class TimerModel;

struct WhatsNewItem {
    std::string was;
    std::string now;
    std::string note;
    bool operator==(const WhatsNewItem&) const = default;
};

struct WhatsNewContent {
    WhatsNewContent() = delete;

    // The redesign list while it is unseen, else the 0.2.1 list; the
    // floating-timer item only where there is no notch display.
    static std::vector<WhatsNewItem> items(bool newLookNoteSeen, bool hasNotch);
    // "New in 0.2.1." or "New look.\nSame Bexo."
    static std::string title(bool newLookNoteSeen);
    static std::string eyebrow();
    static std::string openSettings();
    // "Got it" and the return glyph.
    static std::string gotIt();

    // Both lists and the second welcome count as seen.
    static void dismiss(TimerModel& model);
};

} // namespace bexo
