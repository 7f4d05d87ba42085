#pragma once
// Announcements for the desktop's screen reader: Qt 6.4 has no announcement
// call, so the text goes out as an accessible alert of a small hidden label.

#include <memory>

#include "app/services/Announcer.h"

class QLabel;

namespace bexo {

class AccessibleAnnouncer final : public Announcer {
public:
    AccessibleAnnouncer();
    ~AccessibleAnnouncer() override;
    void announce(const std::string& text, int priority) override;

private:
    std::unique_ptr<QLabel> label_;
};

// Reads the assistive settings: reduced motion from the desktop portal,
// a running screen reader from the accessibility bus's status.
struct DesktopAssistiveSettings {
    DesktopAssistiveSettings() = delete;
    static void install();
};

} // namespace bexo
