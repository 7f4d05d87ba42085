/*
 * Draws one line at a time from a pool, passing over lines already said while unsaid ones remain.
 * Each context has its own shuffled queue, while roundKeys and lastKey are shared by all contexts,
 * so a line said in one counts as said in another.
 */
#include "core/mascot/MascotLineBag.h"

#include <algorithm>
#include <utility>

namespace bexo {

namespace {

// Fisher-Yates from the front.
void shuffle(std::vector<std::string>& keys, const MascotLineBag::Below& below)
{
    std::size_t remaining = keys.size();
    for (std::size_t i = 0; remaining > 1; ++i, --remaining) {
        const std::size_t offset = below(remaining);
        // Clamping keeps the index in range whatever below returns: with 4 keys, i = 1 and
        // remaining = 3, it is 3 at most.
        std::swap(keys[i], keys[i + std::min(offset, remaining - 1)]);
    }
}

bool contains(const std::vector<std::string>& keys, const std::string& key)
{
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

} // namespace

std::optional<std::string> MascotLineBag::next(
    std::string_view context, const std::vector<std::string>& pool, const Below& below)
{
    if (pool.empty()) return std::nullopt;

    std::vector<std::string> candidates;
    for (const auto& key : pool)
        if (!roundKeys.contains(key)) candidates.push_back(key);
    // With the whole pool said, every line is open again.
    if (candidates.empty()) candidates = pool;

    std::vector<std::string> queue;
    // Stored keys may have left the pool or been said in another context since, so they are
    // filtered again.
    if (auto stored = queues.find(context); stored != queues.end())
        for (const auto& key : stored->second)
            if (contains(candidates, key)) queue.push_back(key);

    if (queue.empty()) {
        queue = candidates;
        shuffle(queue, below);
        // Keeps a fresh shuffle from repeating the last line; a single key has no alternative.
        if (queue.size() >= 2 && lastKey && queue.front() == *lastKey)
            std::rotate(queue.begin(), queue.begin() + 1, queue.end());
    }

    std::string drawn = queue.front();
    queue.erase(queue.begin());
    if (auto stored = queues.find(context); stored != queues.end())
        stored->second = std::move(queue);
    else
        queues.emplace(std::string(context), std::move(queue));
    lastKey = drawn;
    roundKeys.insert(drawn);
    return drawn;
}

} // namespace bexo
