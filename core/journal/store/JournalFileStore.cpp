#include "core/journal/store/JournalFileStore.h"

#include <utility>

#include "core/foundation/Log.h"
#include "platform/AtomicFile.h"
#include "platform/SerialQueue.h"

namespace bexo {

namespace {

constexpr Log kLog("journal");

bool stillUnreadable(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return false;
    auto bytes = readWholeFile(file);
    return !bytes || !JournalDisk::decodeFile(*bytes);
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
    std::lock_guard guard(state_->lock);
    auto bytes = readWholeFile(file());
    if (bytes) {
        if (auto disk = JournalDisk::decodeFile(*bytes)) {
            state_->keepAsideBeforeWrite = false;
            return *disk;
        }
    }
    // A file that is there but does not read is the user's history: keep it
    // from the next write. A missing file is simply an empty journal.
    std::error_code error;
    state_->keepAsideBeforeWrite = bytes || std::filesystem::exists(file(), error);
    return {};
}

void JournalFileStore::save(const JournalDisk& disk)
{
    bool queued = false;
    {
        std::lock_guard guard(state_->lock);
        queued = state_->pending.has_value();
        state_->pending = disk;
    }
    if (!queued) saves_.async([state = state_] { writeStep(*state); });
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
    image.reset();
    if (outcome == JournalDisk::StreamOutcome::notFinite) {
        // The previous file stays; a later image that encodes is written whole.
        std::lock_guard guard(state.lock);
        state.keepAsideBeforeWrite = state.keepAsideBeforeWrite || keepAside;
        if (!std::exchange(state.encodeFailureLogged, true))
            kLog.error("journal not saved: it holds a number that cannot be written");
        return;
    }
    // Another store on the folder may have written a whole journal since the
    // load; only a file that still does not read is moved.
    if (keepAside && stillUnreadable(file)) {
        if (auto kept = keepDamagedFileAside(file, fileTimeStamp())) {
            kLog.error("unreadable journal kept aside file=" + kept->filename().string());
        } else if (std::error_code error; std::filesystem::exists(file, error)) {
            // Could not move it: never write over it.
            std::lock_guard guard(state.lock);
            if (!std::exchange(state.keepAsideFailed, true))
                kLog.error("unreadable journal could not be kept aside; not saving");
            state.keepAsideBeforeWrite = true;
            return;
        }
    }
    // A piece the writer refused leaves its error for the commit to report.
    const FileWriteResult result = writer.commit();
    std::lock_guard guard(state.lock);
    if (!result.ok) {
        // Nothing landed: the next save tries again with its whole image.
        if (!std::exchange(state.writeFailureLogged, true)) kLog.error("journal write failed: " + result.error);
        return;
    }
    state.encodeFailureLogged = false;
    state.writeFailureLogged = false;
    ++state.writes;
}

} // namespace bexo
