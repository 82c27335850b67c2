// Plays sound clips once, many at a time (SDL2_mixer channels). Clips are looked up by name in
// the engine's SoundLibrary, which owns their samples; the mixer chunk of a clip is made at its
// first play, kept by clip name and lives as long as that clip: when the library replaces or
// frees a clip, the clip is first stopped on every channel and its chunk dropped. Every play is
// also counted per clip, and the most recent RecentPlays are kept with their app clock (what
// tests and scripts read; all that happens in headless runs, where no audio device is opened).
// The record is bounded: a window left spinning for hours holds the same few kilobytes.
#pragma once
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Sound.h"

struct Mix_Chunk;

namespace rz {

class Clock;
class SoundLibrary;

class SoundManager {
public:
    struct Play {
        std::string clip;
        double time;
    };
    // With `openDevice`, the sound device is opened now; in the browser, which lets a page
    // start sound only from a user's gesture, it is opened by openDevice() at the first one.
    SoundManager(const Clock& clock, SoundLibrary& library, bool openDevice);
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    static constexpr std::size_t RecentPlays = 4096;

    // Plays the library's clip of this name once; a name the library lacks plays nothing.
    void play(const Sound& sound);
    // The most recent plays (at most RecentPlays), oldest first.
    const std::deque<Play>& plays() const { return plays_; }
    // Plays of `clip` since start, and of all clips.
    std::size_t count(const std::string& clip) const;
    std::size_t total() const { return total_; }
    bool deviceOpen() const { return open_; }
    // Opens the device if it is wanted and not open yet (called on every press or key; cheap
    // once done).
    void openDevice();


private:
    // The library is about to free or replace this clip's samples.
    void release(const std::string& name);

    const Clock& clock_;
    SoundLibrary& library_;
    bool open_ = false;
    bool wanted_ = false;  // the device is to be opened (once)
    std::deque<Play> plays_;
    std::map<std::string, std::size_t> counts_;
    std::size_t total_ = 0;
    std::map<std::string, Mix_Chunk*> chunks_;  // by clip name; each points into the library's samples
};

}  // namespace rz
