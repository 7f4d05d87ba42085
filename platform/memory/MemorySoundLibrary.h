#pragma once
// A sound library that plays nothing: each sound it makes records what it was
// told in a shared state the test reads, and ends when the test says so.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/SoundLibrary.h"

namespace bexo {

struct MemorySoundState {
    std::string name;
    bool bundled = true;
    double duration = 0;
    bool loops = false;
    double volume = 1;
    bool playing = false;
    int plays = 0;
    int stops = 0;
};

class MemorySound final : public Sound {
public:
    explicit MemorySound(std::shared_ptr<MemorySoundState> state)
        : state_(std::move(state))
    {
    }
    void setLoops(bool loops) override { state_->loops = loops; }
    void setVolume(double volume) override { state_->volume = volume; }
    double volume() const override { return state_->volume; }
    void play() override
    {
        state_->playing = true;
        ++state_->plays;
    }
    void stop() override
    {
        if (state_->playing) ++state_->stops;
        state_->playing = false;
    }
    bool isPlaying() const override { return state_->playing; }
    double duration() const override { return state_->duration; }

private:
    std::shared_ptr<MemorySoundState> state_;
};

class MemorySoundLibrary final : public SoundLibrary {
public:
    // The three sounds the app ships, with lengths of their own files' order.
    static std::map<std::string, double> shippedSounds()
    {
        return { { "Pulse", 0.74 }, { "Tug", 0.8 }, { "Ring", 1.6 } };
    }

    explicit MemorySoundLibrary(
        std::map<std::string, double> bundled = shippedSounds(), std::map<std::string, double> system = {})
        : bundledSounds(std::move(bundled))
        , systemSounds(std::move(system))
    {
    }

    std::unique_ptr<Sound> bundled(std::string_view baseName) override { return make(baseName, bundledSounds, true); }
    std::unique_ptr<Sound> system(std::string_view baseName) override { return make(baseName, systemSounds, false); }
    std::optional<std::string> bundledPath(std::string_view baseName) const override
    {
        if (!bundledSounds.count(std::string(baseName))) return std::nullopt;
        return "/sounds/" + std::string(baseName) + ".wav";
    }

    // The sounds made so far, oldest first.
    std::vector<std::shared_ptr<MemorySoundState>> made;
    std::map<std::string, double> bundledSounds;
    std::map<std::string, double> systemSounds;

    // The newest sound, or none.
    std::shared_ptr<MemorySoundState> last() const { return made.empty() ? nullptr : made.back(); }
    // Sounds of the made list that are playing now.
    int playingCount() const
    {
        int count = 0;
        for (const auto& s : made) count += s->playing ? 1 : 0;
        return count;
    }

private:
    std::unique_ptr<Sound> make(std::string_view baseName, const std::map<std::string, double>& from, bool isBundled)
    {
        auto it = from.find(std::string(baseName));
        if (it == from.end()) return nullptr;
        auto state = std::make_shared<MemorySoundState>();
        state->name = it->first;
        state->bundled = isBundled;
        state->duration = it->second;
        made.push_back(state);
        return std::make_unique<MemorySound>(state);
    }
};

} // namespace bexo
