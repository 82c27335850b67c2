#include "platform/audio/SoundManager.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/SoundLibrary.h"
#include "platform/core/Clock.h"

namespace rz {

SoundManager::SoundManager(const Clock& clock, SoundLibrary& library, bool openDevice)
    : clock_(clock), library_(library) {
    library_.setReleaseHook([this](const std::string& name) { release(name); });
    wanted_ = openDevice;
#ifndef __EMSCRIPTEN__
    this->openDevice();
#endif
}

void SoundManager::openDevice() {
    if (!wanted_ || open_) return;
    wanted_ = false;  // one try
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudio(SoundClip::SampleRate, AUDIO_S16SYS, 1, 512) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(32);
    open_ = true;
}

SoundManager::~SoundManager() {
    library_.setReleaseHook({});
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [k, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundManager::play(const Sound& sound) {
    if (plays_.size() == RecentPlays) plays_.pop_front();
    plays_.push_back({sound.name, clock_.time()});
    ++counts_[sound.name];
    ++total_;
    if (!open_) return;
    const SoundClip* clip = library_.find(sound.name);
    if (!clip || !clip->valid()) return;
    Mix_Chunk*& chunk = chunks_[sound.name];
    if (!chunk) {
        // No copy: the chunk reads the library's samples, which outlive it (see release).
        chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(clip->samples.data())),
                                  static_cast<Uint32>(clip->samples.size() * sizeof(std::int16_t)));
    }
    if (chunk) Mix_PlayChannel(-1, chunk, 0);
}

void SoundManager::release(const std::string& name) {
    auto it = chunks_.find(name);
    if (it == chunks_.end()) return;
    // Halting a channel takes the audio lock, so once it returns the mixer no longer reads
    // the chunk; only then may the chunk and the samples behind it go.
    const int channels = Mix_AllocateChannels(-1);
    for (int ch = 0; ch < channels; ++ch)
        if (Mix_GetChunk(ch) == it->second) Mix_HaltChannel(ch);
    Mix_FreeChunk(it->second);
    chunks_.erase(it);
}

std::size_t SoundManager::count(const std::string& clip) const {
    auto it = counts_.find(clip);
    return it == counts_.end() ? 0 : it->second;
}

}  // namespace rz
