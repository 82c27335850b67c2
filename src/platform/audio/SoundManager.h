// Plays sound clips once, many at a time (SDL2_mixer channels). Every play is also recorded
// (clip name and app clock), which is all that happens in headless runs, where no audio
// device is opened.
#pragma once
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

    void play(const SoundClip& clip);
    const std::vector<Play>& plays() const { return plays_; }
    std::size_t count(const std::string& clip) const;
    bool deviceOpen() const { return open_; }


private:
    const Clock& clock_;
    bool open_ = false;
    std::vector<Play> plays_;
    std::map<const void*, Mix_Chunk*> chunks_;
};

}  // namespace rz
