/*
 * Decides when the notch card must be rebuilt by comparing a text signature of its inputs with the
 * last one. A changed signature is stored and the body measured again. Mascot lines are cached per
 * timer and take part in the signature, so they stay stable between updates until forgetRemarks is
 * called.
 */
#include "app/devices/notch/NotchCardContent.h"

#include <sstream>

#include "app/model/TimerModel.h"
#include "app/devices/notch/NotchController.h"

namespace bexo {

namespace {

// Default stream formatting keeps six significant digits, so 185.33333 becomes 185.333 and tinier
// differences do not cause a rebuild.
std::string decimal(double value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

const char* flag(bool value)
{
    return value ? "true" : "false";
}

} // namespace

// Keeps a reference to the controller, which must outlive this object.
NotchCardContent::NotchCardContent(NotchController& notch, LineChooser chooseLine, Measure measure)
    : notch_(notch)
    , chooseLine_(std::move(chooseLine))
    , measure_(std::move(measure))
{
}

std::set<Uuid> NotchCardContent::alarmIDs() const
{
    std::set<Uuid> ids;
    for (const auto& s : notch_.alarmSlots()) ids.insert(s->id);
    return ids;
}

std::map<Uuid, MascotRemark> NotchCardContent::doneRemarks()
{
    std::map<Uuid, MascotRemark> remarks;
    for (const auto& s : notch_.alarmSlots()) {
        if (!timesUpResolved_.count(s->id)) {
            // Asked once per card: a timer that got no line is not asked again.
            timesUpResolved_.insert(s->id);
            if (chooseLine_)
                if (auto line = chooseLine_(s->pomodoroPhase.get())) timesUpRemarks_[s->id] = *line;
        }
        // Only timers ringing now are returned, though the cache may still hold lines for others.
        if (auto found = timesUpRemarks_.find(s->id); found != timesUpRemarks_.end())
            remarks.emplace(s->id, found->second);
    }
    return remarks;
}

// A missing timer is allowed and gives "false" and "none" in its fields. The result is not empty
// even then, so after forgetCard the next update reports a change.
std::string NotchCardContent::signature(const Uuid& slotID, bool done)
{
    const TimerModel& model = notch_.model();
    const auto timer = model.slot(slotID);
    std::string sig = slotID.text() + "-" + flag(done) + "-";
    sig += flag(timer && timer->pomodoroActive.get() && model.settings().showBexo.get());
    sig += "-";
    sig += timer ? std::string(toText(timer->pomodoroPhase.get())) : std::string("none");
    sig += "-";
    const auto ringing = notch_.alarmSlots();
    for (std::size_t i = 0; i < ringing.size(); ++i) {
        if (i) sig += "|";
        sig += ringing[i]->id.text() + "-" + ringing[i]->name.get() + "-"
            + std::string(toText(ringing[i]->pomodoroPhase.get()));
    }
    sig += "-";
    if (done) {
        // This can choose and store new lines, so building a done signature is not a pure read.
        const auto remarks = doneRemarks();
        bool first = true;
        for (const auto& s : ringing) {
            const auto found = remarks.find(s->id);
            if (found == remarks.end()) continue;
            if (!first) sig += "|";
            sig += found->second.text;
            first = false;
        }
    }
    const auto& g = notch_.geometry();
    sig += "-" + decimal(g ? g->notch.width : 0) + "-" + decimal(g ? g->notch.height : 0);
    return sig;
}

bool NotchCardContent::update(const Uuid& slotID, bool done)
{
    std::string sig = signature(slotID, done);
    if (sig == cardSignature_) return false;
    cardSignature_ = std::move(sig);
    openBodyHeight_ = measuredBody(slotID, done);
    return true;
}

double NotchCardContent::measuredBody(const Uuid& slotID, bool done)
{
    // With no timer left to measure, the last height stands.
    if (!done && !notch_.model().slot(slotID)) return openBodyHeight_;
    const double height = measure_ ? measure_(slotID, done) : 0;
    // A height of 40 or less, including the 0 used when there is no measurer, keeps the previous
    // one.
    return height > smallestBody ? height : openBodyHeight_;
}

} // namespace bexo
