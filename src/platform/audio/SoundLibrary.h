// The engine's sound clips by name, the one owner of their samples (as SpriteLibrary is of
// pictures): a clip lives until it is replaced or removed, or the engine goes; scene changes
// free nothing. The mixer plays straight from these samples, so before a clip's samples go
// the library tells its release hook (the SoundManager), which stops the clip wherever it
// plays and drops its chunk. Filled by the scene set-up (WheelSounds) and by tests. A clip
// can be synthesised on a thread of its own while the app starts (addAhead).
#pragma once
#include <functional>
#include <future>
#include <string>
#include <unordered_map>

#include "platform/audio/Sound.h"
#include "platform/audio/SoundClip.h"

namespace rz {

class SoundLibrary {
public:
    using ReleaseHook = std::function<void(const std::string& name)>;

    SoundLibrary() = default;
    SoundLibrary(const SoundLibrary&) = delete;
    SoundLibrary& operator=(const SoundLibrary&) = delete;

    // Adds the clip under its name, replacing (after the hook) a clip of that name.
    Sound add(SoundClip clip);
    // Adds the clip that `make` synthesises under `name`, made on a thread of its own once
    // startMaking is called (the engine does after each frame's draw, so the app's first frame
    // does not share its time with it); a look-up before it is made waits for it, or makes it
    // there and then if it is not started yet (always so where there is one thread).
    Sound addAhead(const std::string& name, std::function<SoundClip()> make);
    void startMaking();
    bool has(const std::string& name) const {
        return clips_.count(name) != 0 || making_.count(name) != 0 || waiting_.count(name) != 0;
    }
    const SoundClip* find(const std::string& name) const;
    // Frees a clip (after the hook); false when there is none of that name.
    bool remove(const std::string& name);
    std::size_t size() const { return clips_.size() + making_.size() + waiting_.size(); }

    // Set by the SoundManager that plays from this library; cleared when it goes.
    void setReleaseHook(ReleaseHook hook) { beforeRelease_ = std::move(hook); }

private:
    void release(const std::string& name);
    // A clip being made ahead, moved among the clips when first looked up.
    void settle(const std::string& name) const;
    mutable std::unordered_map<std::string, SoundClip> clips_;
    mutable std::unordered_map<std::string, std::future<SoundClip>> making_;
    mutable std::unordered_map<std::string, std::function<SoundClip()>> waiting_;  // not started
    ReleaseHook beforeRelease_;
};

}  // namespace rz
