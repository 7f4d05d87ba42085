#pragma once
// One sound the app plays: a short file it ships (the alarm, the chime, the
// phase pulse), with a loop switch and a volume. On Linux Qt Multimedia plays
// it; in memory it only records what it was told.

namespace bexo {

class Sound {
public:
    virtual ~Sound() = default;

    virtual void setLoops(bool loops) = 0;
    // 0 is silent, 1 full volume.
    virtual void setVolume(double volume) = 0;
    virtual double volume() const = 0;
    // Starts from the beginning.
    virtual void play() = 0;
    virtual void stop() = 0;
    // False again once a sound that does not loop has run out.
    virtual bool isPlaying() const = 0;
    // Length of one pass, in seconds.
    virtual double duration() const = 0;
};

} // namespace bexo
