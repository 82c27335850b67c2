/*
 * Moves each clip through up to three maps: waiting_ holds makers not started, making_ holds
 * running ones, clips_ holds finished samples. A name is in one map at a time, which lets size()
 * add them up; settle() keeps this true by finishing a pending clip before other work on its name.
 */
#include "platform/audio/SoundLibrary.h"

#include <utility>

namespace rz {

void SoundLibrary::release(const std::string& name) {
    if (beforeRelease_) beforeRelease_(name);
}

Sound SoundLibrary::add(SoundClip clip) {
    const std::string name = clip.name;
    settle(name);
    auto it = clips_.find(name);
    if (it != clips_.end()) {
        // The hook must run before the assignment, while the old samples still exist.
        release(name);
        it->second = std::move(clip);
    } else {
        clips_.emplace(name, std::move(clip));
    }
    return Sound{name};
}

Sound SoundLibrary::addAhead(const std::string& name, std::function<SoundClip()> make) {
    // An earlier pending clip is finished first, then removed like any other.
    settle(name);
    if (clips_.count(name)) remove(name);
    waiting_[name] = [name, make = std::move(make)] {
        SoundClip clip = make();
        clip.name = name;
        return clip;
    };
    return Sound{name};
}

void SoundLibrary::startMaking() {
#ifndef __EMSCRIPTEN__
    for (auto& [name, make] : waiting_) making_[name] = std::async(std::launch::async, std::move(make));
    waiting_.clear();
#endif
}

void SoundLibrary::settle(const std::string& name) const {
    if (auto w = waiting_.find(name); w != waiting_.end()) {
        clips_[name] = w->second();
        waiting_.erase(w);
        return;
    }
    auto it = making_.find(name);
    if (it == making_.end()) return;
    // Blocks until the clip's thread is done.
    SoundClip clip = it->second.get();
    making_.erase(it);
    clips_[name] = std::move(clip);
}

const SoundClip* SoundLibrary::find(const std::string& name) const {
    settle(name);
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

bool SoundLibrary::remove(const std::string& name) {
    settle(name);
    auto it = clips_.find(name);
    if (it == clips_.end()) return false;
    release(name);
    clips_.erase(it);
    return true;
}

}  // namespace rz
