#pragma once
// Announcements for the desktop's screen reader. Qt 6.4 has no announcement
// call, and its bridge to the accessibility bus passes no alert on; what
// Orca does speak of its own accord is a notification that shows. So the
// text is the name of a small notification that is never drawn, shown
// anew for each announcement.

#include <memory>

#include "app/services/Announcer.h"

class QWidget;

namespace bexo {

class AccessibleAnnouncer final : public Announcer {
public:
    AccessibleAnnouncer();
    ~AccessibleAnnouncer() override;
    void announce(const std::string& text, int priority) override;

private:
    std::unique_ptr<QWidget> note_;
};

// Reads the assistive settings: reduced motion from the desktop portal,
// a running screen reader from the accessibility bus's status, both as
// last told (neither is waited for).
struct DesktopAssistiveSettings {
    DesktopAssistiveSettings() = delete;
    static void install();
};

} // namespace bexo
