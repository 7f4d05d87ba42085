#include "core/journal/store/JournalFileReader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/journal/JournalMerge.h"
#include "platform/AtomicFile.h"

namespace bexo {

namespace {

constexpr InstantForm kFileDates = InstantForm::millis1970;
constexpr std::size_t kChunk = 1 << 16;

// The file's bytes, from memory or from a file a chunk at a time, with the
// bytes of one record copied aside while it is read.
class ByteSource {
public:
    explicit ByteSource(std::string_view bytes)
        : at_(bytes.data())
        , end_(bytes.data() + bytes.size())
    {
    }
    explicit ByteSource(int fd)
        : fd_(fd)
        , chunk_(kChunk)
    {
    }

    // The next byte, or -1 at the end.
    int peek()
    {
        if (at_ == end_ && !refill()) return -1;
        return static_cast<unsigned char>(*at_);
    }
    int next()
    {
        const int c = peek();
        if (c >= 0) ++at_;
        return c;
    }
    // Past the closing quote of a string whose opening quote was read;
    // false when the bytes end first.
    bool skipStringRest()
    {
        for (;;) {
            if (at_ == end_ && !refill()) return false;
            const char* at = at_;
            while (at != end_ && *at != '"' && *at != '\\') ++at;
            at_ = at;
            if (at == end_) continue;
            ++at_;
            if (*at == '"') return true;
            if (next() < 0) return false; // the escaped byte
        }
    }
    void skipSpace()
    {
        for (int c = peek(); c == ' ' || c == '\n' || c == '\r' || c == '\t'; c = peek()) next();
    }

    // The bytes read from here to stopRecording() are kept, a span of the
    // chunk at a time.
    void startRecording()
    {
        recording_ = true;
        record_.clear();
        recordFrom_ = at_;
    }
    std::string stopRecording()
    {
        record_.append(recordFrom_, at_);
        recording_ = false;
        return std::exchange(record_, {});
    }

    const std::string& error() const { return error_; }

private:
    bool refill()
    {
        if (fd_ < 0 || finished_) return false;
        if (recording_) {
            record_.append(recordFrom_, end_);
            recordFrom_ = end_;
        }
        for (;;) {
            const ssize_t got = ::read(fd_, chunk_.data(), chunk_.size());
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) error_ = std::string("read: ") + std::strerror(errno);
            if (got <= 0) {
                finished_ = true;
                return false;
            }
            at_ = chunk_.data();
            end_ = at_ + got;
            recordFrom_ = at_;
            return true;
        }
    }

    const char* at_ = nullptr;
    const char* end_ = nullptr;
    int fd_ = -1;
    bool finished_ = false;
    std::vector<char> chunk_;
    bool recording_ = false;
    const char* recordFrom_ = nullptr;
    std::string record_;
    std::string error_;
};

enum class ListKind { pendings, presented, achievements, entries, thoughts, water };
constexpr int kListKinds = 6;

std::optional<ListKind> topList(std::string_view key)
{
    if (key == "pendings") return ListKind::pendings;
    if (key == "presented") return ListKind::presented;
    return std::nullopt;
}

std::optional<ListKind> snapshotList(std::string_view key)
{
    if (key == "achievements") return ListKind::achievements;
    if (key == "entries") return ListKind::entries;
    if (key == "thoughts") return ListKind::thoughts;
    if (key == "water") return ListKind::water;
    return std::nullopt;
}

// Walks the file's outline (the root object, the snapshot object and their
// lists) itself and hands each record's bytes, one at a time, to the JSON
// library: a record the library refuses (a number past any double, a
// broken string) or whose decoder refuses it is set aside alone. Members
// the journal does not know are passed over unbuilt.
class OutlineReader {
public:
    explicit OutlineReader(ByteSource& source)
        : source_(source)
    {
    }

    JournalDisk disk;
    std::vector<std::string> setAside[kListKinds];
    bool seen[kListKinds] {};
    bool seenSnapshot = false;

    // False when the outline itself is broken: the file is not a journal.
    bool read()
    {
        source_.skipSpace();
        if (source_.peek() != '{') return false;
        if (!object([this](std::string_view key) { return rootMember(key); })) return false;
        source_.skipSpace();
        return source_.peek() < 0;
    }

private:
    // "{" members "}", each member's value read by `member`.
    template <class Member> bool object(Member member)
    {
        source_.next(); // "{"
        source_.skipSpace();
        if (source_.peek() == '}') {
            source_.next();
            return true;
        }
        for (;;) {
            source_.skipSpace();
            std::string key;
            if (!plainString(key)) return false;
            source_.skipSpace();
            if (source_.next() != ':') return false;
            source_.skipSpace();
            if (!member(key)) return false;
            source_.skipSpace();
            const int c = source_.next();
            if (c == '}') return true;
            if (c != ',') return false;
        }
    }

    bool rootMember(std::string_view key)
    {
        if (key == "snapshot") {
            if (source_.peek() != '{') return false;
            seenSnapshot = true;
            return object([this](std::string_view inner) { return snapshotMember(inner); });
        }
        if (auto kind = topList(key)) return list(*kind, false);
        return skipValue();
    }

    bool snapshotMember(std::string_view key)
    {
        if (auto kind = snapshotList(key)) return list(*kind, true);
        return skipValue();
    }

    bool list(ListKind kind, bool nullIsEmpty)
    {
        seen[static_cast<int>(kind)] = true;
        if (source_.peek() != '[') return nullIsEmpty && literal("null");
        source_.next();
        source_.skipSpace();
        if (source_.peek() == ']') {
            source_.next();
            return true;
        }
        for (;;) {
            source_.skipSpace();
            source_.startRecording();
            const bool whole = skipValue();
            std::string bytes = source_.stopRecording();
            if (!whole) return false;
            take(kind, std::move(bytes));
            source_.skipSpace();
            const int c = source_.next();
            if (c == ']') return true;
            if (c != ',') return false;
        }
    }

    void take(ListKind kind, std::string bytes)
    {
        Json record = Json::parse(bytes, nullptr, /*allow_exceptions=*/false);
        if (record.is_discarded() || !decode(kind, record))
            setAside[static_cast<int>(kind)].push_back(std::move(bytes));
    }

    bool decode(ListKind kind, Json& record)
    {
        switch (kind) {
        case ListKind::pendings:
            return push(disk.pendings, JournalPending::fromJson(record, kFileDates));
        case ListKind::presented:
            if (!record.is_string()) return false;
            disk.presented.push_back(std::move(record.get_ref<std::string&>()));
            return true;
        case ListKind::achievements:
            return push(disk.snapshot.achievements, JournalAchievement::fromJson(record, kFileDates));
        case ListKind::entries:
            return push(disk.snapshot.entries, JournalEntry::fromJson(record, kFileDates));
        case ListKind::thoughts:
            return push(disk.snapshot.thoughts, JournalThought::fromJson(record, kFileDates));
        case ListKind::water:
            return push(disk.snapshot.water, JournalWaterShare::fromJson(record, kFileDates));
        }
        return false;
    }

    template <class T> static bool push(std::vector<T>& list, std::optional<T> item)
    {
        if (!item) return false;
        list.push_back(std::move(*item));
        return true;
    }

    bool literal(std::string_view word)
    {
        for (char c : word)
            if (source_.next() != static_cast<unsigned char>(c)) return false;
        return true;
    }

    // A key: the bytes between the quotes, escapes kept as they are (the
    // journal's own keys have none; an escaped one is simply not known).
    bool plainString(std::string& out)
    {
        if (source_.next() != '"') return false;
        for (;;) {
            const int c = source_.next();
            if (c < 0) return false;
            if (c == '"') return true;
            out.push_back(static_cast<char>(c));
            if (c == '\\') {
                const int escaped = source_.next();
                if (escaped < 0) return false;
                out.push_back(static_cast<char>(escaped));
            }
        }
    }

    bool skipString() { return source_.next() == '"' && source_.skipStringRest(); }

    // Passes over one value: a string, a nested object or array (brackets
    // counted, strings skipped whole), or a bare word or number. Whether it
    // is well-formed JSON inside is the library's to say, for a record.
    bool skipValue()
    {
        const int first = source_.peek();
        if (first == '"') return skipString();
        if (first == '{' || first == '[') {
            int depth = 0;
            for (;;) {
                const int c = source_.peek();
                if (c < 0) return false;
                if (c == '"') {
                    if (!skipString()) return false;
                    continue;
                }
                source_.next();
                if (c == '{' || c == '[') ++depth;
                if ((c == '}' || c == ']') && --depth == 0) return true;
            }
        }
        std::size_t length = 0;
        for (int c = source_.peek(); c >= 0 && c != ',' && c != ']' && c != '}' && c != ' ' && c != '\n' && c != '\r'
             && c != '\t' && c != ':' && c != '{' && c != '[' && c != '"';
             c = source_.peek()) {
            source_.next();
            ++length;
        }
        return length > 0;
    }

    ByteSource& source_;
};

// One record per identity in the order first met, joined by `join`.
template <class T, class Join> int takeOncePerIdentity(std::vector<T>& items, Join join)
{
    std::unordered_map<Uuid, std::size_t> index;
    index.reserve(items.size());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto [it, added] = index.try_emplace(items[i].id, kept);
        if (added) {
            if (kept != i) items[kept] = std::move(items[i]);
            ++kept;
        } else {
            items[it->second] = join(items[it->second], items[i]);
        }
    }
    const int repeated = static_cast<int>(items.size() - kept);
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(kept), items.end());
    return repeated;
}

int takeEachIdentityOnce(JournalDisk& disk)
{
    JournalSnapshot& s = disk.snapshot;
    int repeated = takeOncePerIdentity(s.entries, JournalMerge::mergeEntry);
    repeated += takeOncePerIdentity(s.thoughts, [](const JournalThought& held, const JournalThought& other) {
        return other.updatedAt > held.updatedAt ? other : held;
    });
    // A run in progress has no changes to weigh: the first stands.
    repeated
        += takeOncePerIdentity(disk.pendings, [](const JournalPending& held, const JournalPending&) { return held; });
    const std::size_t water = s.water.size();
    const std::size_t achievements = s.achievements.size();
    std::vector<JournalWaterShare> shares = JournalMerge::water(s.water, {});
    std::vector<JournalAchievement> earned = JournalMerge::achievements(s.achievements, {});
    // Only a list that held a repeat is put in the merge's order.
    if (shares.size() != water) {
        repeated += static_cast<int>(water - shares.size());
        s.water = std::move(shares);
    }
    if (earned.size() != achievements) {
        repeated += static_cast<int>(achievements - earned.size());
        s.achievements = std::move(earned);
    }
    return repeated;
}

// The journal's shape holding only the records that did not read.
std::string setAsideFile(const std::vector<std::string> (&records)[kListKinds])
{
    std::string text;
    const auto list = [&](std::string_view key, ListKind kind) {
        text.append(key);
        text.push_back('[');
        const auto& items = records[static_cast<int>(kind)];
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0) text.push_back(',');
            text.append(items[i]);
        }
        text.push_back(']');
    };
    list("{\"pendings\":", ListKind::pendings);
    list(",\"presented\":", ListKind::presented);
    list(",\"snapshot\":{\"achievements\":", ListKind::achievements);
    list(",\"entries\":", ListKind::entries);
    list(",\"thoughts\":", ListKind::thoughts);
    list(",\"water\":", ListKind::water);
    text.append("}}\n");
    return text;
}

JournalFileRead readFrom(ByteSource& source)
{
    OutlineReader reader(source);
    const bool outline = reader.read();
    JournalFileRead result;
    if (!source.error().empty()) {
        result.status = JournalFileRead::Status::unreadable;
        result.error = source.error();
        return result;
    }
    const bool whole = reader.seen[static_cast<int>(ListKind::pendings)]
        && reader.seen[static_cast<int>(ListKind::presented)] && reader.seenSnapshot;
    if (!outline || !whole) {
        result.status = JournalFileRead::Status::damaged;
        result.error = outline ? "a list is missing" : "not a journal";
        return result;
    }
    result.status = JournalFileRead::Status::read;
    result.disk = std::move(reader.disk);
    for (const auto& records : reader.setAside) result.setAsideCount += static_cast<int>(records.size());
    if (result.setAsideCount > 0) result.setAside = setAsideFile(reader.setAside);
    result.repeatedCount = takeEachIdentityOnce(result.disk);
    return result;
}

} // namespace

JournalFileRead readJournalBytes(std::string_view bytes)
{
    ByteSource source(bytes);
    return readFrom(source);
}

JournalFileRead readJournalFile(const std::filesystem::path& file)
{
    FileOpenResult opened = openRegularFile(file);
    JournalFileRead result;
    switch (opened.status) {
    case FileReadStatus::read:
        break;
    case FileReadStatus::missing:
        return result;
    case FileReadStatus::notRegular:
        result.status = JournalFileRead::Status::damaged;
        result.error = opened.error;
        return result;
    case FileReadStatus::unreadable:
    case FileReadStatus::tooLarge:
        result.status = JournalFileRead::Status::unreadable;
        result.error = opened.error;
        return result;
    }
    ByteSource source(opened.fd);
    result = readFrom(source);
    ::close(opened.fd);
    return result;
}

} // namespace bexo
