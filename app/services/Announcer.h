#pragma once
// Spoken announcements for screen-reader users: a text and a priority
// (50 for status lines, 90 for what was heard).

#include <string>

namespace bexo {

class Announcer {
public:
    static constexpr int kStatus = 50;
    static constexpr int kHeard = 90;

    virtual ~Announcer() = default;
    virtual void announce(const std::string& text, int priority) = 0;
};

// For desktops whose screen reader takes no announcements from us.
class SilentAnnouncer final : public Announcer {
public:
    void announce(const std::string&, int) override { }
};

} // namespace bexo
