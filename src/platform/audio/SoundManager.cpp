#include "platform/audio/SoundManager.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/Clock.h"

namespace rz {

SoundManager::SoundManager(const Clock& clock, bool openDevice) : clock_(clock) {
    if (!openDevice) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudio(SoundClip::SampleRate, AUDIO_S16SYS, 1, 512) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(32);
    open_ = true;
}

SoundManager::~SoundManager() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [k, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundManager::play(const SoundClip& clip) {
    if (plays_.size() == RecentPlays) plays_.pop_front();
    plays_.push_back({clip.name, clock_.time()});
    ++counts_[clip.name];
    ++total_;
    if (!open_ || !clip.valid()) return;
    Mix_Chunk*& chunk = chunks_[clip.samples.data()];
    if (!chunk) {
        chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(clip.samples.data())),
                                  static_cast<Uint32>(clip.samples.size() * sizeof(std::int16_t)));
    }
    if (chunk) Mix_PlayChannel(-1, chunk, 0);
}

std::size_t SoundManager::count(const std::string& clip) const {
    auto it = counts_.find(clip);
    return it == counts_.end() ? 0 : it->second;
}

}  // namespace rz
