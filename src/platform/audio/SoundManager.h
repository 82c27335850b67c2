// Plays sound clips once, many at a time (SDL2_mixer channels). Every play is also counted per
// clip, and the most recent RecentPlays are kept with their app clock (what tests and
// scripts read; all that happens in headless runs, where no audio device is opened). The
// record is bounded: a window left spinning for hours holds the same few kilobytes.
#pragma once
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/SoundClip.h"

struct Mix_Chunk;

namespace rz {

class Clock;

class SoundManager {
public:
    struct Play {
        std::string clip;
        double time;
    };
    SoundManager(const Clock& clock, bool openDevice);
    ~SoundManager();

    static constexpr std::size_t RecentPlays = 4096;

    void play(const SoundClip& clip);
    // The most recent plays (at most RecentPlays), oldest first.
    const std::deque<Play>& plays() const { return plays_; }
    // Plays of `clip` since start, and of all clips.
    std::size_t count(const std::string& clip) const;
    std::size_t total() const { return total_; }
    bool deviceOpen() const { return open_; }


private:
    const Clock& clock_;
    bool open_ = false;
    std::deque<Play> plays_;
    std::map<std::string, std::size_t> counts_;
    std::size_t total_ = 0;
    std::map<const void*, Mix_Chunk*> chunks_;
};

}  // namespace rz
