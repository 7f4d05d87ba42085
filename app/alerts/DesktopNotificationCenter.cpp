/*
 * Takes a notification request through two lists: `pending_` while its delay runs, then
 * `delivered_` from the moment posting begins. add() leads to deliver(), which asks for the
 * server's capabilities, and then to send(), which posts the message and stores the returned id.
 * Both answers come through callbacks, so a post is tracked by a serial that finds its entry again
 * even after the list has changed. A post withdrawn on the way leaves its serial in `abandoned_`,
 * so that its banner can be closed once the id is known. Signals from the bus are matched to an
 * entry by id and sender.
 */
#include "app/alerts/DesktopNotificationCenter.h"

#include <algorithm>
#include <utility>

namespace bexo {

namespace {

bool contains(const std::vector<std::string>& list, const std::string& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

DesktopNotificationCenter::DesktopNotificationCenter(
    std::shared_ptr<NotificationBus> bus, std::shared_ptr<Scheduler> scheduler)
    : bus_(std::move(bus))
    , scheduler_(std::move(scheduler))
{
    actionSubscription_ = bus_->actionInvoked.connect(
        [this](std::uint32_t id, const std::string& key, const std::string& sender) { handleAction(id, key, sender); });
    closedSubscription_ = bus_->notificationClosed.connect(
        [this](std::uint32_t id, NotificationCloseReason, const std::string& sender) { handleClosed(id, sender); });
}

DesktopNotificationCenter::~DesktopNotificationCenter() = default;

void DesktopNotificationCenter::setDefaultActionTitle(std::string title)
{
    defaultActionTitle_ = std::move(title);
}

void DesktopNotificationCenter::setCategories(std::vector<NotificationCategory> categories)
{
    categories_ = std::move(categories);
}

void DesktopNotificationCenter::capabilities(std::function<void(std::optional<Capabilities>)> reply)
{
    // A server that lists no capabilities still yields a set, an empty one. Nullopt is kept for no
    // answer at all, a difference that DesktopNotificationService::statusFrom() depends on.
    bus_->capabilities([reply = std::move(reply)](std::optional<std::vector<std::string>> found) {
        if (!found) {
            reply(std::nullopt);
            return;
        }
        reply(Capabilities(found->begin(), found->end()));
    });
}

// One pass over the input, so an inserted "&" is not escaped again: "a<b & c" becomes "a&lt;b
// &amp; c".
std::string DesktopNotificationCenter::escapeMarkup(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

void DesktopNotificationCenter::add(
    NotificationRequest request, std::optional<double> afterSeconds, AddCompletion completion)
{
    removePending({ request.identifier });
    if (!afterSeconds) {
        deliver(std::move(request), std::move(completion));
        return;
    }
    const std::string identifier = request.identifier;
    auto trigger = std::make_unique<ScheduledWork>();
    std::weak_ptr<int> alive = alive_;
    // A negative delay counts as 0, which still goes through the scheduler rather than posting
    // directly. The callback looks its entry up by identifier because the vector may have been
    // reordered or reallocated by then.
    trigger->after(*scheduler_, std::max(*afterSeconds, 0.0), [this, alive, identifier, completion] {
        if (alive.expired()) return;
        auto it = std::find_if(
            pending_.begin(), pending_.end(), [&](const Pending& p) { return p.request.identifier == identifier; });
        if (it == pending_.end()) return;
        // The request is moved out before the erase destroys its entry, and deliver() follows the
        // erase, so the identifier is not listed as pending and delivered at once.
        NotificationRequest due = std::move(it->request);
        it->trigger->forget();
        pending_.erase(it);
        deliver(std::move(due), completion);
    });
    pending_.push_back({ std::move(request), std::move(trigger) });
}

void DesktopNotificationCenter::deliver(NotificationRequest request, AddCompletion completion)
{
    // Say the same identifier is added twice before the server answers, as posts 1 and 2. The one
    // entry then carries serial 2 and serial 1 is abandoned: if post 1 has not gone out, send()
    // drops it; if it has, its banner is closed when the id arrives. Serials start at 1, since
    // takeBack() uses 0 for an entry without a post.
    const std::uint64_t post = nextPost_++;
    auto it = findDelivered(request.identifier);
    if (it == delivered_.end()) {
        delivered_.push_back({ std::move(request), 0, "", "", post, true });
    } else {
        // The banner of this identifier is replaced in place; a post of it
        // still under way is closed once the server names it.
        if (it->sending && it->serverID == 0) abandoned_.insert(it->post);
        // `serverID` is left as it is, because messageFor() passes it on as the id to replace.
        it->request = std::move(request);
        it->post = post;
        it->sending = true;
    }

    std::weak_ptr<int> alive = alive_;
    capabilities([this, alive, post, completion = std::move(completion)](std::optional<Capabilities> found) {
        if (alive.expired()) return;
        // With no answer the request is still tried, as if the server could do nothing extra:
        // plain body, no buttons, no sound file. A failure then reaches the completion.
        send(post, found.value_or(Capabilities {}), completion);
    });
}

void DesktopNotificationCenter::send(std::uint64_t post, const Capabilities& capabilities, AddCompletion completion)
{
    auto entry = std::find_if(delivered_.begin(), delivered_.end(), [&](const Delivered& d) { return d.post == post; });
    if (entry == delivered_.end()) {
        // Removed or replaced before it went out.
        abandoned_.erase(post);
        // Being withdrawn does not count as a failure. The empty error keeps
        // DesktopNotificationService::whenDeliveryFails() from raising a warning.
        if (completion) completion("");
        return;
    }
    std::weak_ptr<int> alive = alive_;
    bus_->notify(messageFor(*entry, capabilities),
        [this, alive, post, completion](std::optional<std::uint32_t> id, const std::string& error) {
            if (alive.expired()) return;
            // The erase both tests for the serial and forgets it. The banner did reach the server
            // in this case, so it has to be closed by the id that has just come back.
            if (abandoned_.erase(post)) {
                if (id) bus_->close(*id);
                if (completion) completion("");
                return;
            }
            auto it = std::find_if(
                delivered_.begin(), delivered_.end(), [&](const Delivered& d) { return d.post == post; });
            if (it == delivered_.end()) {
                // Superseded by a newer post of the same banner: that one
                // replaces this id in place, so it stays.
                const bool kept = id && std::any_of(delivered_.begin(), delivered_.end(), [&](const Delivered& d) {
                    return d.serverID == *id;
                });
                // An id that no entry holds would leave a banner on screen that nothing here could
                // close later.
                if (id && !kept) bus_->close(*id);
                if (completion) completion("");
                return;
            }
            it->sending = false;
            if (!id) {
                // A banner this one was to replace is still there.
                if (it->serverID == 0) delivered_.erase(it);
                // A refusal without a reason gets a text of its own, since an empty error would
                // read as success.
                if (completion) completion(error.empty() ? std::string("the notification server refused it") : error);
                return;
            }
            // A replacement that keeps its id raises no change, which spares the listener a
            // needless update.
            const bool changed = it->serverID != *id;
            it->serverID = *id;
            it->owner = bus_->serverOwner();
            it->server = bus_->serverInstance();
            // Owner and server are filled in first, because the listener may call shown(), which
            // skips entries without a server.
            if (changed) shownChanged();
            if (completion) completion("");
        });
}

NotificationMessage DesktopNotificationCenter::messageFor(
    const Delivered& entry, const Capabilities& capabilities) const
{
    const NotificationRequest& request = entry.request;
    NotificationMessage message;
    message.replacesID = entry.serverID;
    message.summary = request.title;
    // A server without markup support would show the escapes literally, as "&amp;", so it gets the
    // raw text.
    message.body = capabilities.count("body-markup") ? escapeMarkup(request.body) : request.body;
    if (!request.categoryIdentifier.empty() && capabilities.count("actions")) {
        auto category = std::find_if(categories_.begin(), categories_.end(),
            [&](const NotificationCategory& c) { return c.identifier == request.categoryIdentifier; });
        if (category != categories_.end()) {
            // The default action is what makes the banner itself clickable, so it is added even
            // for a category with no buttons. A request with an empty or unregistered category
            // gets no actions, and a click on it brings no response.
            message.actions.emplace_back(kDefaultAction, defaultActionTitle_);
            for (const auto& action : category->actions) message.actions.emplace_back(action.identifier, action.title);
        }
    }
    // In the freedesktop.org protocol 2 is critical and 1 is normal.
    message.urgency = request.timeSensitive ? 2 : 1;
    // The server's own sound plays only when neither field is set. A file that the server cannot
    // play, or an empty path, therefore turns into silence and not into the default sound.
    switch (request.sound) {
    case NotificationSound::serverDefault:
        break;
    case NotificationSound::silent:
        message.suppressSound = true;
        break;
    case NotificationSound::file:
        if (capabilities.count("sound") && !request.soundFile.empty())
            message.soundFile = request.soundFile;
        else
            message.suppressSound = true;
        break;
    }
    return message;
}

std::vector<std::string> DesktopNotificationCenter::pendingIdentifiers() const
{
    std::vector<std::string> ids;
    for (const auto& p : pending_) ids.push_back(p.request.identifier);
    return ids;
}

std::vector<std::string> DesktopNotificationCenter::deliveredIdentifiers() const
{
    std::vector<std::string> ids;
    for (const auto& d : delivered_) ids.push_back(d.request.identifier);
    return ids;
}

void DesktopNotificationCenter::removePending(const std::vector<std::string>& identifiers)
{
    std::erase_if(pending_, [&](const Pending& p) { return contains(identifiers, p.request.identifier); });
}

void DesktopNotificationCenter::removeAllPending()
{
    pending_.clear();
}

// Both steps can apply to one entry: while a replacement is under way the old banner still has its
// id and is closed now, and the new one is closed when its answer arrives.
void DesktopNotificationCenter::closeEntry(Delivered& entry)
{
    if (entry.sending) abandoned_.insert(entry.post);
    if (entry.serverID) bus_->close(entry.serverID);
}

void DesktopNotificationCenter::removeDelivered(const std::vector<std::string>& identifiers)
{
    bool wasShown = false;
    for (auto& entry : delivered_)
        if (contains(identifiers, entry.request.identifier)) {
            wasShown = wasShown || entry.serverID;
            closeEntry(entry);
        }
    std::erase_if(delivered_, [&](const Delivered& d) { return contains(identifiers, d.request.identifier); });
    // Runs after the erase so that the listener's shown() no longer includes the closed banners.
    // Entries that had no id yet were not in shown(), so removing just those raises nothing.
    if (wasShown) shownChanged();
}

void DesktopNotificationCenter::removeAllDelivered()
{
    bool wasShown = false;
    for (auto& entry : delivered_) {
        wasShown = wasShown || entry.serverID;
        closeEntry(entry);
    }
    delivered_.clear();
    if (wasShown) shownChanged();
}

std::vector<ShownBanner> DesktopNotificationCenter::shown() const
{
    std::vector<ShownBanner> banners;
    // A banner without a server instance is left out, since takeBack() could not match its record
    // in a later run.
    for (const auto& entry : delivered_)
        if (entry.serverID && !entry.server.empty())
            banners.push_back({ entry.request.identifier, entry.serverID, entry.server });
    return banners;
}

void DesktopNotificationCenter::shownChanged()
{
    if (onShownChanged) onShownChanged();
}

void DesktopNotificationCenter::takeBack(const std::vector<ShownBanner>& earlier,
    const std::function<std::optional<NotificationRequest>(const std::string& identifier)>& replacement)
{
    const std::string server = bus_->serverInstance();
    if (server.empty()) return;
    bool adopted = false;
    for (const auto& record : earlier) {
        if (record.server != server || record.serverID == 0) continue;
        // An id this run holds already is this run's banner now.
        if (std::any_of(delivered_.begin(), delivered_.end(),
                [&](const Delivered& d) { return d.serverID == record.serverID; }))
            continue;
        // With no `replacement` function, or none for this identifier, the old banner is closed.
        // So is one whose identifier this run has delivered already, which would otherwise appear
        // twice.
        std::optional<NotificationRequest> request = replacement ? replacement(record.identifier) : std::nullopt;
        if (!request || findDelivered(record.identifier) != delivered_.end()) {
            bus_->close(record.serverID);
            continue;
        }
        // The record's identifier wins over the request's, so that deliver() finds the entry
        // pushed on the next line.
        request->identifier = record.identifier;
        // The entry starts with the old server id and no post under way. deliver() then gives it a
        // fresh serial, abandons nothing, and posts with the old id as the one to replace.
        delivered_.push_back({ *request, record.serverID, bus_->serverOwner(), server, 0, false });
        adopted = true;
        deliver(std::move(*request), nullptr);
    }
    if (adopted) shownChanged();
}

std::vector<DesktopNotificationCenter::Delivered>::iterator DesktopNotificationCenter::findDelivered(
    const std::string& identifier)
{
    return std::find_if(
        delivered_.begin(), delivered_.end(), [&](const Delivered& d) { return d.request.identifier == identifier; });
}

DesktopNotificationCenter::Delivered* DesktopNotificationCenter::findByServerID(
    std::uint32_t id, const std::string& sender)
{
    // Only the server that showed the notification speaks for it.
    if (id == 0 || sender.empty() || sender != bus_->serverOwner()) return nullptr;
    // The owner is compared as well as the id: an entry shown by an earlier server keeps that
    // server's name, so the same number coming from a new server does not match it.
    for (auto& entry : delivered_)
        if (entry.serverID == id && entry.owner == sender) return &entry;
    return nullptr;
}

void DesktopNotificationCenter::handleAction(std::uint32_t id, const std::string& key, const std::string& sender)
{
    Delivered* entry = findByServerID(id, sender);
    if (!entry || !onResponse) return;
    const NotificationResponse response { key, entry->request };
    onResponse(response);
}

void DesktopNotificationCenter::handleClosed(std::uint32_t id, const std::string& sender)
{
    Delivered* entry = findByServerID(id, sender);
    if (!entry) return;
    if (entry->sending) {
        // Its replacement is under way and will be a banner of its own.
        entry->serverID = 0;
        shownChanged();
        return;
    }
    std::erase_if(delivered_, [&](const Delivered& d) { return d.serverID == id && d.owner == sender; });
    shownChanged();
}

} // namespace bexo
