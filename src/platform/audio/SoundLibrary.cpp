#include "platform/audio/SoundLibrary.h"

namespace rz {

void SoundLibrary::release(const std::string& name) {
    if (beforeRelease_) beforeRelease_(name);
}

Sound SoundLibrary::add(SoundClip clip) {
    const std::string name = clip.name;
    auto it = clips_.find(name);
    if (it != clips_.end()) {
        release(name);
        it->second = std::move(clip);
    } else {
        clips_.emplace(name, std::move(clip));
    }
    return Sound{name};
}

const SoundClip* SoundLibrary::find(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

bool SoundLibrary::remove(const std::string& name) {
    auto it = clips_.find(name);
    if (it == clips_.end()) return false;
    release(name);
    clips_.erase(it);
    return true;
}

}  // namespace rz
