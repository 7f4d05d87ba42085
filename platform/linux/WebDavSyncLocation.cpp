/*
 * Keeps sync items as files in one WebDAV collection, with ETags as their versions. Each operation
 * builds a blocking HTTP call through request(), which separates a failed transfer from an HTTP
 * status; the operation then gives that status its meaning. Two locks split the shared state:
 * flightLock_ guards the cancel flag and the replies under way, watchLock_ guards the polling
 * thread's flags and callback. The poller sends no request itself, it only calls the callback
 * given to watch(). Once cancel() has run, requests keep failing, since nothing here clears the
 * flag.
 */
#include "platform/linux/WebDavSyncLocation.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QXmlStreamReader>

namespace bexo {

namespace {

// Asks for just the two properties that list() reads: the tag as the version, and the resource
// type to tell folders from items.
const QByteArray kPropfindBody = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                                 "<d:propfind xmlns:d=\"DAV:\"><d:prop><d:getetag/><d:resourcetype/></d:prop>"
                                 "</d:propfind>";

// Used by request() when no HTTP status arrived. By then its own aborts for size, cancel and
// deadline have been sorted out, so a cancelled operation that gets here is the idle time-out.
SyncLocationError transferError(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: // the transfer time-out aborts this way
        return SyncLocationError::timedOut;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return SyncLocationError::unreachable;
    default:
        // A certificate that does not check out, among others: not retried.
        return SyncLocationError::other;
    }
}

// The default reading of a status, none for 200 to 299. A 404 is taken as a missing item, so
// callers for whom it means the folder is gone must test for 404 first. Redirects, which are not
// followed, end up as `other`.
std::optional<SyncLocationError> statusError(int status)
{
    if (status >= 200 && status < 300) return std::nullopt;
    switch (status) {
    case 401:
    case 403:
        return SyncLocationError::unauthorized;
    case 404:
        return SyncLocationError::missingItem;
    case 409:
        return SyncLocationError::missingCollection;
    case 412:
        return SyncLocationError::conflict;
    case 413:
        return SyncLocationError::tooLarge;
    case 423:
        return SyncLocationError::busy;
    case 429:
        return SyncLocationError::rateLimited;
    case 502:
    case 503:
    case 504:
        return SyncLocationError::serviceUnavailable;
    case 507:
        return SyncLocationError::quotaExceeded;
    default:
        return SyncLocationError::other;
    }
}

// A weak tag ("W/" in front) names the same version as its strong form;
// servers such as Apache hand out weak tags for files changed within the
// last second. Versions are kept in the strong form, the one If-Match takes.
QByteArray strongForm(QByteArray etag)
{
    etag = etag.trimmed();
    if (etag.startsWith("W/")) etag = etag.mid(2);
    return etag;
}

bool isLoopbackHost(const QString& host)
{
    if (host.compare("localhost", Qt::CaseInsensitive) == 0) return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

} // namespace

std::optional<std::string> WebDavSyncLocation::refusal(const QUrl& location)
{
    // Checked in order, and the first reason found is returned. A user name in the address passes,
    // because the constructor strips it; a password does not.
    if (!location.isValid() || location.host().isEmpty()) return "not a web address with a host";
    if (!location.password().isEmpty()) return "a password in the address (it belongs in the keyring)";
    if (location.hasQuery() || location.hasFragment()) return "a query or fragment in the address";
    const QString scheme = location.scheme().toLower();
    if (scheme == "https") return std::nullopt;
    if (scheme == "http" && isLoopbackHost(location.host())) return std::nullopt;
    return "not https (plain http only to this machine)";
}

WebDavSyncLocation::WebDavSyncLocation(Account account, std::chrono::milliseconds pollInterval, Timeouts timeouts)
    : account_(std::move(account))
    , pollInterval_(pollInterval)
    , timeouts_(timeouts)
{
    // A refused location still builds an object, but request() then fails each call with
    // `unauthorized` before anything reaches the network.
    refused_ = refusal(account_.location).has_value();
    QUrl base = account_.location;
    // Credentials travel only in the Authorization header built from account_, so the URL is kept
    // without them.
    base.setUserInfo({});
    QString path = base.path();
    if (!path.endsWith('/')) path += '/';
    // A location path of "/dav" or "/dav/" with the collection "Journal" both give
    // "/dav/Journal/". The closing slash is relied on: itemUrl() appends names straight to it, and
    // list() cuts it off as a prefix.
    base.setPath(path + account_.collection + "/");
    collection_ = base;
}

WebDavSyncLocation::~WebDavSyncLocation()
{
    // Stops and joins the poller while the members it uses still exist; destroying a std::thread
    // that is still joinable would end the process.
    watch({});
}

QUrl WebDavSyncLocation::itemUrl(const std::string& name) const
{
    // Callers check the name with isValidName() first; it is appended here as it is.
    QUrl url = collection_;
    url.setPath(collection_.path() + QString::fromStdString(name));
    return url;
}

// Sends one request and blocks the calling thread in a local event loop until it finishes, is
// aborted or runs out of time. `failure` is set when the transfer broke off or never started;
// otherwise `status` holds the server's answer, error statuses included. An answer body of more
// than `limit` bytes counts as tooLarge.
WebDavSyncLocation::Reply WebDavSyncLocation::request(const QByteArray& method, const QUrl& url,
    const QList<QPair<QByteArray, QByteArray>>& headers, const QByteArray& body, std::size_t limit)
{
    Reply out;
    if (refused_) {
        out.failure = SyncLocationError::unauthorized;
        return out;
    }
    // Qt's networking needs the application object (gone at exit).
    if (!QCoreApplication::instance()) {
        out.failure = SyncLocationError::unreachable;
        return out;
    }
    // One manager per call: this runs on a worker without a Qt event loop
    // of its own, so nothing Qt outlives the call.
    QNetworkAccessManager manager;
    // Following a redirect could carry the Authorization header to another host, so a 3xx comes
    // back as a plain status instead.
    manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    QNetworkRequest req(url);
    req.setTransferTimeout(static_cast<int>(timeouts_.idle.count()));
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // Sent up front rather than after a 401 challenge, which saves a round trip. An empty user
    // means no credentials at all.
    if (!account_.user.isEmpty())
        req.setRawHeader("Authorization", "Basic " + (account_.user + ":" + account_.password).toUtf8().toBase64());
    for (const auto& [name, value] : headers) req.setRawHeader(name, value);

    QNetworkReply* reply = manager.sendCustomRequest(req, method, body);
    {
        // Registered before it runs, so a cancel() from now on reaches it.
        std::lock_guard lock(flightLock_);
        // A cancel() that came before the registration found no reply to abort, so the flag has to
        // be read under the same lock that guards the list.
        if (cancelled_) {
            delete reply;
            out.failure = SyncLocationError::cancelled;
            return out;
        }
        inFlight_.push_back(reply);
    }
    bool tooLarge = false;
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::readyRead, [&] {
        // Counts what is held plus what is waiting, before reading it: with a limit of 65536,
        // 65000 bytes held and 600 waiting make 65600, and the transfer is aborted. Exactly the
        // limit still passes.
        if (static_cast<std::size_t>(out.body.size() + reply->bytesAvailable()) > limit) {
            tooLarge = true;
            reply->abort();
            return;
        }
        out.body += reply->readAll();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The transfer time-out starts again with every byte: a server that
    // trickles is cut off here.
    bool overDeadline = false;
    // The loop is the timer's context object, so the callback cannot fire after the locals it
    // captures by reference are gone.
    QTimer::singleShot(timeouts_.whole, &loop, [&] {
        overDeadline = true;
        reply->abort();
    });
    // A reply that has already finished will not emit finished() again, and entering the loop then
    // would leave only the deadline timer to act on it.
    if (!reply->isFinished()) loop.exec();
    bool cancelled = false;
    {
        std::lock_guard lock(flightLock_);
        // Has to come before the delete below, so that cancel(), which walks the list under this
        // lock, never posts to a destroyed reply.
        std::erase(inFlight_, reply);
        cancelled = cancelled_;
    }

    // Picks up bytes that arrived without a readyRead of their own being handled, under the same
    // limit.
    if (!tooLarge && reply->bytesAvailable() > 0) {
        if (static_cast<std::size_t>(out.body.size() + reply->bytesAvailable()) > limit)
            tooLarge = true;
        else
            out.body += reply->readAll();
    }
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.etag = strongForm(reply->rawHeader("ETag"));
    // Aborted halfway, an answer's status may already be there: the abort decides.
    const bool aborted = reply->error() == QNetworkReply::OperationCanceledError;
    // The order matters: the size limit, cancel() and the deadline all end in the same abort
    // error, so the flags are asked before the error code. A cancel that came after a complete
    // answer does not discard it.
    if (tooLarge)
        out.failure = SyncLocationError::tooLarge;
    else if (cancelled && (aborted || out.status == 0))
        out.failure = SyncLocationError::cancelled;
    else if (overDeadline && aborted)
        out.failure = SyncLocationError::timedOut;
    else if (out.status == 0) {
        out.failure = transferError(reply->error());
        // transferError() turns this into `other`; the hint keeps the cause for the user's message
        // until a later listing succeeds or another hint replaces it.
        if (reply->error() == QNetworkReply::SslHandshakeFailedError) hint_ = Hint::certificate;
    }
    // Deleting it drops an abort that cancel() posted and that never ran.
    delete reply;
    return out;
}

// Lists the items as name and version by reading the multistatus answer as a stream. Values gather
// per response element and are judged when it closes, so the order of the properties inside it
// does not matter. A malformed document fails as a whole instead of giving a partial list, which
// could make items look deleted.
SyncResult<std::vector<SyncItemVersion>> WebDavSyncLocation::list()
{
    const Reply reply = request("PROPFIND", collection_,
        { { "Depth", "1" }, { "Content-Type", "application/xml; charset=utf-8" } }, kPropfindBody, kListingBytesLimit);
    if (reply.failure) return *reply.failure;
    if (reply.status == 404) return SyncLocationError::missingCollection;
    if (reply.status != 207) {
        // A plain success such as 200, or a server that does not know the method (405, 501),
        // points to an ordinary web server. For a 2xx, statusError() has no error to give, hence
        // the fallback to `other`.
        if ((reply.status >= 200 && reply.status < 300) || reply.status == 405 || reply.status == 501)
            hint_ = Hint::notWebDav;
        return statusError(reply.status).value_or(SyncLocationError::other);
    }
    hint_ = Hint::none;

    std::vector<SyncItemVersion> out;
    QXmlStreamReader xml(reply.body);
    QString href, etag, text;
    bool collection = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            // name() is the local name without its prefix, so "d:response" and "D:response" both
            // match.
            if (xml.name() == QLatin1String("response")) {
                href.clear();
                etag.clear();
                collection = false;
            } else if (xml.name() == QLatin1String("collection")) {
                collection = true;
            }
            text.clear();
        } else if (xml.isCharacters()) {
            // The reader may deliver one element's text in several pieces, so they are joined
            // until the end tag.
            text += xml.text();
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("href")) href = text.trimmed();
            if (xml.name() == QLatin1String("getetag")) etag = QString::fromUtf8(strongForm(text.toUtf8()));
            if (xml.name() != QLatin1String("response")) continue;
            // Drops folders, the collection's own entry among them, and entries without a tag,
            // which have no version to compare.
            if (collection || etag.isEmpty() || href.isEmpty()) continue;
            // Only the collection's own members, named as we name them.
            const QUrl resolved = collection_.resolved(QUrl(href));
            const QString path = resolved.path(QUrl::FullyDecoded);
            const QString parent = collection_.path(QUrl::FullyDecoded);
            if (resolved.host() != collection_.host() || !path.startsWith(parent)) continue;
            const std::string name = path.mid(parent.size()).toStdString();
            if (!isValidName(name)) continue;
            if (out.size() >= kListingLimit) return SyncLocationError::tooLarge;
            out.push_back({ name, etag.toStdString() });
        }
    }
    if (xml.hasError()) return SyncLocationError::other;
    return out;
}

SyncResult<SyncItem> WebDavSyncLocation::read(const std::string& name)
{
    if (!isValidName(name)) return SyncLocationError::invalidName;
    const Reply reply = request("GET", itemUrl(name), {}, {}, kItemLimit);
    if (reply.failure) return *reply.failure;
    if (auto error = statusError(reply.status)) return *error;
    return SyncItem { reply.body.toStdString(), reply.etag.toStdString() };
}

std::optional<std::string> WebDavSyncLocation::etagOf(const std::string& name)
{
    // HEAD answers carry no body, so the limit can be 0.
    const Reply reply = request("HEAD", itemUrl(name), {}, {}, 0);
    if (reply.failure || statusError(reply.status) || reply.etag.isEmpty()) return std::nullopt;
    return reply.etag.toStdString();
}

// Stores the bytes only if the item is still at the expected version or, with none expected, only
// if it does not exist yet. Returns the new version's tag.
SyncResult<std::string> WebDavSyncLocation::write(
    const std::string& name, std::string_view bytes, const SyncPrecondition& when)
{
    if (!isValidName(name)) return SyncLocationError::invalidName;
    QList<QPair<QByteArray, QByteArray>> headers { { "Content-Type", "application/json" } };
    if (when.expected)
        headers.append(qMakePair(QByteArray("If-Match"), QByteArray::fromStdString(*when.expected)));
    else
        headers.append(qMakePair(QByteArray("If-None-Match"), QByteArray("*")));
    const QByteArray content(bytes.data(), static_cast<qsizetype>(bytes.size()));
    Reply reply = request("PUT", itemUrl(name), headers, content, 64 * 1024);
    if (reply.failure) return *reply.failure;
    // PUT creates the item if needed, so a 404 here is about the folder and not the item.
    if (reply.status == 404) return SyncLocationError::missingCollection;
    // At most three PUTs and two pauses: `fresh` 0 and 1 each wait and send again, and at 2 a
    // further 412 is reported as a conflict. The condition goes out unchanged each time, so a
    // resend cannot overwrite another version.
    for (int fresh = 0; reply.status == 412 && when.expected; ++fresh) {
        // If-Match fails on a missing item as well, and on an unchanged one
        // whose tag is still weak: tell them apart.
        const Reply head = request("HEAD", itemUrl(name), {}, {}, 0);
        if (!head.failure && head.status == 404) return SyncLocationError::missingItem;
        if (head.failure || head.etag.toStdString() != *when.expected || fresh == 2) return SyncLocationError::conflict;
        // The version we expect, too fresh for a strong tag: wait it out.
        if (!pause(std::chrono::milliseconds(1100))) return SyncLocationError::cancelled;
        reply = request("PUT", itemUrl(name), headers, content, 64 * 1024);
        if (reply.failure) return *reply.failure;
    }
    if (auto error = statusError(reply.status)) return *error;
    if (!reply.etag.isEmpty()) return reply.etag.toStdString();
    // Servers need not return a tag for a PUT, so it is then asked for separately. Without a tag
    // the write is reported as failed, though the bytes may be stored, because the caller would
    // have no version to expect next time.
    if (auto etag = etagOf(name)) return *etag;
    return SyncLocationError::other;
}

// Deletes without a version condition. Removing an item that is already gone succeeds, so a
// repeated call does no harm.
SyncResult<std::monostate> WebDavSyncLocation::remove(const std::string& name)
{
    if (!isValidName(name)) return SyncLocationError::invalidName;
    const Reply reply = request("DELETE", itemUrl(name), {}, {}, 64 * 1024);
    if (reply.failure) return *reply.failure;
    if (reply.status == 404) {
        // No item, or no collection: only the first is a removal done.
        const Reply folder = request("PROPFIND", collection_,
            { { "Depth", "0" }, { "Content-Type", "application/xml; charset=utf-8" } }, kPropfindBody, 64 * 1024);
        if (folder.failure) return *folder.failure;
        if (folder.status == 404) return SyncLocationError::missingCollection;
        return std::monostate {};
    }
    if (auto error = statusError(reply.status)) return *error;
    return std::monostate {};
}

SyncResult<std::monostate> WebDavSyncLocation::createCollection()
{
    const Reply reply = request("MKCOL", collection_, {}, {}, 64 * 1024);
    if (reply.failure) return *reply.failure;
    if (reply.status == 405) return std::monostate {}; // already there
    // A missing parent folder is answered with 409, which becomes missingCollection.
    if (auto error = statusError(reply.status)) return *error;
    return std::monostate {};
}

SyncResult<std::monostate> WebDavSyncLocation::removeCollection()
{
    const Reply reply = request("DELETE", collection_, {}, {}, 64 * 1024);
    if (reply.failure) return *reply.failure;
    // Already gone is the wanted result, so it counts as success.
    if (reply.status == 404) return std::monostate {};
    if (auto error = statusError(reply.status)) return *error;
    return std::monostate {};
}

bool WebDavSyncLocation::pause(std::chrono::milliseconds length)
{
    std::unique_lock lock(flightLock_);
    // wait_for() returns the predicate's value, true when cancelled, hence the negation. A
    // cancel() made before the call ends the wait at once.
    return !cancelledWake_.wait_for(lock, length, [this] { return cancelled_; });
}

void WebDavSyncLocation::cancel()
{
    std::lock_guard lock(flightLock_);
    cancelled_ = true;
    cancelledWake_.notify_all();
    // Each reply is aborted on its own thread, inside its request's loop;
    // posting is safe from any thread, and a reply deleted first takes the
    // posted call with it (it is deleted only after leaving this list).
    for (QObject* reply : inFlight_)
        QMetaObject::invokeMethod(
            reply, [reply] { static_cast<QNetworkReply*>(reply)->abort(); }, Qt::QueuedConnection);
}

// Replaces the callback, or just stops polling when given an empty one. The old poller is joined
// first, so its callback is no longer running on return. Must not be called from within the
// callback, as the thread would then join itself.
void WebDavSyncLocation::watch(std::function<void()> changed)
{
    std::thread old;
    {
        std::lock_guard lock(watchLock_);
        stopping_ = true;
        // Moved out so that the join happens without the lock, which poll() needs to see stopping_
        // and leave.
        old = std::move(poller_);
    }
    wake_.notify_all();
    if (old.joinable()) old.join();
    if (!changed) return;
    std::lock_guard lock(watchLock_);
    changed_ = std::move(changed);
    stopping_ = false;
    // A poke from before this watch is dropped.
    poked_ = false;
    poller_ = std::thread([this] { poll(); });
}

void WebDavSyncLocation::poke()
{
    {
        std::lock_guard lock(watchLock_);
        poked_ = true;
    }
    wake_.notify_all();
}

void WebDavSyncLocation::poll()
{
    std::unique_lock lock(watchLock_);
    for (;;) {
        // The first look comes one full interval after watch(), or earlier on a poke. The
        // predicate covers wake-ups without cause and flags set before the wait began.
        wake_.wait_for(lock, pollInterval_, [this] { return stopping_ || poked_; });
        if (stopping_) return;
        // A poke right after a look waits: never more often than this.
        const auto earliest = lastLook_ + kShortestPoll;
        if (poked_ && std::chrono::steady_clock::now() < earliest) {
            // With the 5 second minimum, a poke 2 seconds after a look waits 3 more. Only stopping
            // ends this wait early, so further pokes merge into the one look.
            wake_.wait_until(lock, earliest, [this] { return stopping_; });
            if (stopping_) return;
        }
        // Cleared before the callback runs, so a poke that arrives during it leads to another
        // look.
        poked_ = false;
        lastLook_ = std::chrono::steady_clock::now();
        // Copied and called without the lock, so poke() does not block for as long as the callback
        // runs.
        auto changed = changed_;
        lock.unlock();
        if (changed) changed();
        lock.lock();
    }
}

} // namespace bexo
