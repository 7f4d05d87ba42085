#pragma once
// What the notch card is built from, and when to build it again: the
// card's signature (everything the content depends on apart from the
// values the views follow live, such as the remaining time), the body
// height last measured, and one mascot line per ringing timer, chosen the
// first time its card is built and kept until the card closes.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "app/devices/notch/NotchGeometry.h"
#include "core/foundation/Uuid.h"
#include "core/mascot/MascotLine.h"
#include "core/timer/Timer.h"

namespace bexo {

class NotchController;

class NotchCardContent {
public:
    static constexpr double firstBodyHeight = 220;
    // A measurement this low (a view not laid out yet) is not believed.
    static constexpr double smallestBody = 40;

    // The line for a ringing timer whose phase just ended; none while the
    // mascot is hidden or silent.
    using LineChooser = std::function<std::optional<MascotRemark>(PomodoroPhase ended)>;
    // The fitting height at width 360 of the card for that timer (done:
    // of the time's-up stack).
    using Measure = std::function<double(const Uuid& slotID, bool done)>;

    NotchCardContent(NotchController& notch, LineChooser chooseLine, Measure measure);

    // True when the content must be rebuilt (the signature changed); the
    // body height is then measured again.
    bool update(const Uuid& slotID, bool done);
    std::string signature(const Uuid& slotID, bool done);
    // One line per ringing timer that has one.
    std::map<Uuid, MascotRemark> doneRemarks();

    double openBodyHeight() const { return openBodyHeight_; }
    const std::string& cardSignature() const { return cardSignature_; }
    void forgetCard() { cardSignature_.clear(); }
    void forgetRemarks()
    {
        timesUpRemarks_.clear();
        timesUpResolved_.clear();
    }
    std::set<Uuid> alarmIDs() const;

private:
    double measuredBody(const Uuid& slotID, bool done);

    NotchController& notch_;
    LineChooser chooseLine_;
    Measure measure_;
    std::string cardSignature_;
    double openBodyHeight_ = firstBodyHeight;
    std::map<Uuid, MascotRemark> timesUpRemarks_;
    std::set<Uuid> timesUpResolved_;
};

} // namespace bexo
