#pragma once
// A sync location in a WebDAV collection (Nextcloud, ownCloud, Apache's
// mod_dav, any WebDAV server): PROPFIND (depth 1) lists names and ETags,
// GET reads, PUT writes with If-Match or If-None-Match (412: someone else
// got there first), DELETE and MKCOL. It speaks only https, or plain http
// to this machine's own loopback address; certificates are checked, and
// every answer is bounded in size and time. The password is given by the
// caller (who keeps it in the desktop keyring) and sent only with requests
// to the collection's own host; it is never logged.
//
// Changes are not pushed by WebDAV: the location looks every 60 seconds,
// and at once when poked (after a wake, at activation), never more often
// than every few seconds.
//
// Each request ends after 30 seconds without a byte, and after 45 seconds
// whatever the server trickles; cancel() (at quit) ends the ones under way
// at once and refuses the rest.

#include <QObject>
#include <QString>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/SyncLocation.h"

namespace bexo {

struct WebDavTimeouts {
    std::chrono::milliseconds idle { 30000 }; // no byte for this long
    std::chrono::milliseconds whole { 45000 }; // the whole request, however it trickles
};

class WebDavSyncLocation final : public SyncLocation {
public:
    static constexpr auto kPollInterval = std::chrono::seconds(60);
    static constexpr auto kShortestPoll = std::chrono::seconds(5);
    static constexpr std::size_t kListingBytesLimit = 32 * 1024 * 1024;

    using Timeouts = WebDavTimeouts;

    struct Account {
        QUrl location; // the user's folder; the items live in its `collection`
        QString user;
        QString password;
        QString collection = "Journal";
    };

    explicit WebDavSyncLocation(
        Account account, std::chrono::milliseconds pollInterval = kPollInterval, Timeouts timeouts = Timeouts());
    ~WebDavSyncLocation() override;

    // Why a location URL is refused (not https, nor http to loopback; no
    // host; a query or fragment), or none when it is fine.
    static std::optional<std::string> refusal(const QUrl& location);

    // What a failure of `other` was, for the words a user reads: a
    // certificate that does not check out, or a server that lists nothing
    // the WebDAV way (PROPFIND answered without 207). The last one seen.
    enum class Hint { none, certificate, notWebDav };
    Hint hint() const { return hint_.load(); }

    // The collection of the items, with a trailing slash.
    const QUrl& collection() const { return collection_; }

    SyncResult<std::vector<SyncItemVersion>> list() override;
    SyncResult<SyncItem> read(const std::string& name) override;
    SyncResult<std::string> write(
        const std::string& name, std::string_view bytes, const SyncPrecondition& when) override;
    SyncResult<std::monostate> remove(const std::string& name) override;
    SyncResult<std::monostate> createCollection() override;
    SyncResult<std::monostate> removeCollection() override;
    void watch(std::function<void()> changed) override;
    void poke() override;
    void cancel() override;

    struct Reply {
        int status = 0; // 0: no answer
        std::optional<SyncLocationError> failure; // the transfer itself failed
        QByteArray body;
        QByteArray etag;
    };

private:
    Reply request(const QByteArray& method, const QUrl& url, const QList<QPair<QByteArray, QByteArray>>& headers,
        const QByteArray& body, std::size_t limit);
    QUrl itemUrl(const std::string& name) const;
    std::optional<std::string> etagOf(const std::string& name);
    // Waits, unless cancelled first; answers whether the wait ran out.
    bool pause(std::chrono::milliseconds length);
    void poll();

    Account account_;
    QUrl collection_;
    bool refused_ = false;
    std::atomic<Hint> hint_ { Hint::none };
    std::chrono::milliseconds pollInterval_;
    Timeouts timeouts_;

    // The requests under way, each by the object whose thread runs it.
    std::mutex flightLock_;
    std::condition_variable cancelledWake_;
    bool cancelled_ = false;
    std::vector<QObject*> inFlight_;

    std::mutex watchLock_;
    std::condition_variable wake_;
    std::function<void()> changed_;
    bool poked_ = false;
    bool stopping_ = false;
    std::chrono::steady_clock::time_point lastLook_ {};
    std::thread poller_;
};

} // namespace bexo
