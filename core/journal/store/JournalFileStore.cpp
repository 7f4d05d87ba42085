#include "core/journal/store/JournalFileStore.h"

#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "core/foundation/Log.h"
#include "core/journal/store/JournalFileReader.h"
#include "platform/AtomicFile.h"
#include "platform/SerialQueue.h"

namespace bexo {

namespace {

constexpr Log kLog("journal");

bool stillUnreadable(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) return false;
    return readJournalFile(file).status != JournalFileRead::Status::read;
}

// "journal.damaged-<stamp>.json" beside the journal, never over an earlier one.
std::optional<std::filesystem::path> writeSetAside(
    const std::filesystem::path& directory, const std::string& bytes, std::string* error)
{
    const std::string base = "journal.damaged-" + fileTimeStamp();
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::filesystem::path target
            = directory / ((attempt == 0 ? base : base + "-" + std::to_string(attempt)) + ".json");
        std::error_code exists;
        if (std::filesystem::exists(std::filesystem::symlink_status(target, exists))) continue;
        const FileWriteResult written = writeFileAtomically(target, bytes);
        if (written.ok) return target;
        *error = written.error;
        return std::nullopt;
    }
    *error = "no free name";
    return std::nullopt;
}

} // namespace

JournalFileStore::JournalFileStore(std::filesystem::path directory)
    : JournalFileStore(std::move(directory), SerialQueue::journalSaves())
{
}

JournalFileStore::JournalFileStore(std::filesystem::path directory, SerialQueue& queue)
    : state_(std::make_shared<State>())
    , saves_(queue)
{
    state_->directory = std::move(directory);
    // Until a load has read the file, the first write checks it: a store that
    // saves without loading must not replace a damaged journal either.
    state_->keepAsideBeforeWrite = true;
    // Writes cut short by a kill leave their temporaries behind.
    removeStaleTemporaries(state_->directory / fileName);
}

JournalFileStore::~JournalFileStore()
{
    std::lock_guard guard(state_->lock);
    state_->pending.reset();
}

void JournalFileStore::setWillWrite(std::function<void(const JournalDisk&)> hook)
{
    std::lock_guard guard(state_->lock);
    state_->willWrite = std::move(hook);
}

JournalDisk JournalFileStore::load()
{
    saves_.sync();
    JournalFileRead read;
    bool rewrite = false;
    {
        std::lock_guard guard(state_->lock);
        loadNotice_ = {};
        read = readJournalFile(file());
        if (read.status != JournalFileRead::Status::read) {
            // A file that is there but does not read is the user's history:
            // keep it from the next write. A missing file is simply an empty
            // journal.
            state_->keepAsideBeforeWrite = read.status != JournalFileRead::Status::missing;
            if (state_->keepAsideBeforeWrite) kLog.error("journal does not read (" + read.error + ")");
            loadNotice_.wholeFileUnread = state_->keepAsideBeforeWrite;
            return {};
        }
        state_->keepAsideBeforeWrite = false;
        if (read.setAside) {
            // The records that did not read go to a file of their own before
            // the journal is written without them.
            std::string error;
            if (auto kept = writeSetAside(state_->directory, *read.setAside, &error)) {
                loadNotice_.setAsideCount = read.setAsideCount;
                loadNotice_.copy = *kept;
                kLog.error("journal records that do not read kept aside count=" + std::to_string(read.setAsideCount)
                    + " file=" + kept->filename().string());
            } else {
                // Then the whole file is the copy.
                kLog.error("journal records that do not read could not be copied (" + error + ")");
                if (auto whole = keepDamagedFileAside(file(), fileTimeStamp())) {
                    loadNotice_.setAsideCount = read.setAsideCount;
                    loadNotice_.copy = *whole;
                } else {
                    state_->keepAsideBeforeWrite = true;
                }
            }
        }
        if (read.repeatedCount > 0)
            kLog.error("journal records repeated an identity, taken once count=" + std::to_string(read.repeatedCount));
        rewrite = read.setAsideCount > 0 || read.repeatedCount > 0;
    }
    // The file then holds what was read.
    if (rewrite) save(read.disk);
    JournalDisk disk = std::move(read.disk);
    read = {};
#if defined(__GLIBC__)
    // The vectors grew by doubling while the file was read: the heap they
    // left behind goes back to the system instead of staying mapped.
    ::malloc_trim(0);
#endif
    return disk;
}

void JournalFileStore::save(const JournalDisk& disk)
{
    std::lock_guard guard(state_->lock);
    state_->pending = disk;
    queueStep();
}

void JournalFileStore::retry()
{
    std::lock_guard guard(state_->lock);
    if (state_->pending) queueStep();
}

void JournalFileStore::queueStep()
{
    if (std::exchange(state_->stepQueued, true)) return;
    saves_.async([state = state_] { writeStep(*state); });
}

std::optional<std::string> JournalFileStore::lastFailure() const
{
    std::lock_guard guard(state_->lock);
    return state_->failure;
}

void JournalFileStore::setOnFailure(std::function<void(std::optional<std::string>)> told)
{
    std::lock_guard guard(state_->lock);
    state_->onFailure = std::move(told);
}

void JournalFileStore::flush()
{
    saves_.sync();
}

int JournalFileStore::writeCount() const
{
    std::lock_guard guard(state_->lock);
    return state_->writes;
}

void JournalFileStore::writeStep(State& state)
{
    std::optional<JournalDisk> image;
    bool keepAside = false;
    std::function<void(const JournalDisk&)> hook;
    {
        std::lock_guard guard(state.lock);
        image = std::move(state.pending);
        state.pending.reset();
        state.stepQueued = false;
        keepAside = std::exchange(state.keepAsideBeforeWrite, false);
        hook = state.willWrite;
    }
    if (!image) return;
    if (hook) hook(*image);
    const std::filesystem::path file = state.directory / fileName;
    ensureDirectory(state.directory);
    // Written record by record into a temporary beside the file: the old
    // file stays until the new one is whole on disk.
    AtomicFileWriter writer(file);
    const JournalDisk::StreamOutcome outcome
        = image->streamFile([&writer](std::string_view piece) { return writer.write(piece); });
    // A save that cannot land is told like a failed write, so the user sees
    // it where every other save trouble shows.
    const auto fail = [&state](std::string reason) {
        std::function<void(std::optional<std::string>)> told;
        {
            std::lock_guard guard(state.lock);
            state.failure = reason;
            told = state.onFailure;
        }
        if (told) told(std::move(reason));
    };
    if (outcome == JournalDisk::StreamOutcome::notFinite) {
        // The previous file stays; a later image that encodes is written whole.
        {
            std::lock_guard guard(state.lock);
            state.keepAsideBeforeWrite = state.keepAsideBeforeWrite || keepAside;
            if (!std::exchange(state.encodeFailureLogged, true))
                kLog.error("journal not saved: it holds a number that cannot be written");
        }
        fail("journal: the journal holds a number that cannot be written");
        return;
    }
    // Another store on the folder may have written a whole journal since the
    // load; only a file that still does not read is moved.
    if (keepAside && stillUnreadable(file)) {
        if (auto kept = keepDamagedFileAside(file, fileTimeStamp())) {
            kLog.error("unreadable journal kept aside file=" + kept->filename().string());
        } else if (std::error_code error; std::filesystem::exists(file, error)) {
            // Could not move it: never write over it. The image waits for
            // a retry, unless a newer one already does.
            {
                std::lock_guard guard(state.lock);
                if (!std::exchange(state.keepAsideFailed, true))
                    kLog.error("unreadable journal could not be kept aside; not saving");
                state.keepAsideBeforeWrite = true;
                if (!state.pending) state.pending = std::move(image);
            }
            fail("journal: the old journal that does not read could not be moved aside");
            return;
        }
    }
    // A piece the writer refused leaves its error for the commit to report.
    const FileWriteResult result = writer.commit();
    std::function<void(std::optional<std::string>)> told;
    std::optional<std::string> failure;
    {
        std::lock_guard guard(state.lock);
        if (!result.ok) {
            // Nothing landed: the image waits for a retry, unless a newer
            // one already does.
            if (!state.pending) state.pending = std::move(image);
            if (!std::exchange(state.writeFailureLogged, true)) kLog.error("journal write failed: " + result.error);
            state.failure = failure = result.error;
        } else {
            state.encodeFailureLogged = false;
            state.writeFailureLogged = false;
            state.keepAsideFailed = false;
            ++state.writes;
            if (!state.failure) return;
            state.failure.reset();
            kLog.info("journal written again");
        }
        told = state.onFailure;
    }
    if (told) told(failure);
}

} // namespace bexo
