/*
 * Keeps SDL textures for sprites and rendered text, so that each is made once and then found by
 * its key. Failures are kept too, as entries without a texture, and later calls return null
 * without another try. Sprites stay as long as the cache, while text unused for more than
 * TextKeepFrames is destroyed by endFrame(), which counts the frames. A pointer returned by text()
 * is therefore not to be held across frames without asking again.
 */
#include "platform/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <iostream>

#include "platform/FontLibrary.h"
#include "platform/SpriteLibrary.h"

namespace rz {

namespace {
// A format with neither alpha nor palette is taken as opaque without a scan. Others are converted
// to ARGB8888 and searched for an alpha below 255; a failed conversion counts as not opaque.
bool opaqueSurface(SDL_Surface* s) {
    if (!SDL_ISPIXELFORMAT_ALPHA(s->format->format) && !s->format->palette) return true;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!c) return false;
    bool opaque = true;
    for (int y = 0; y < c->h && opaque; ++y) {
        // Rows are stepped by pitch, in bytes, because SDL may pad a row beyond its pixels.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(c->pixels) + y * c->pitch);
        for (int x = 0; x < c->w; ++x)
            if ((row[x] >> 24) != 0xFF) {
                opaque = false;
                break;
            }
    }
    SDL_FreeSurface(c);
    return opaque;
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, const SpriteLibrary& sprites, FontLibrary& fonts)
    : renderer_(renderer), sprites_(sprites), fonts_(fonts) {}

// Destroying an SDL renderer frees its textures as well, so the cache must go before the renderer.
TextureCache::~TextureCache() {
    for (auto& [k, e] : sprite_)
        if (e.info.texture) SDL_DestroyTexture(e.info.texture);
    for (auto& [k, e] : text_)
        if (e.info.texture) SDL_DestroyTexture(e.info.texture);
}

SDL_Texture* TextureCache::makeTexture(const Image& image) {
    if (image.empty()) return nullptr;
    // The surface borrows the image's pixels, so the image must outlive it; the texture gets its
    // own copy.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                        image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
}

const TextureInfo* TextureCache::sprite(const std::string& key) {
    auto it = sprite_.find(key);
    if (it != sprite_.end()) return it->second.info.texture ? &it->second.info : nullptr;
    // Each outcome below ends in a stored entry, so a missing or unreadable sprite is reported
    // once, not at every request.
    Entry e;
    const SpriteLibrary::Source* src = sprites_.find(key);
    if (!src) {
        std::cerr << "razuvad: no sprite named " << key << "\n";
    } else if (!src->file.empty()) {
        SDL_Surface* s = IMG_Load(src->file.c_str());
        if (!s) {
            std::cerr << "razuvad: cannot load sprite " << key << ": " << IMG_GetError() << "\n";
        } else {
            e.info.texture = SDL_CreateTextureFromSurface(renderer_, s);
            e.info.width = s->w;
            e.info.height = s->h;
            // Worked out now because the pixels are gone once the surface is freed.
            e.info.opaque = opaqueSurface(s);
            SDL_FreeSurface(s);
            if (e.info.texture) {
                SDL_SetTextureBlendMode(e.info.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(e.info.texture, SDL_ScaleModeLinear);
            }
        }
    } else if (src->painter) {
        Image img = src->painter();
        e.info.texture = makeTexture(img);
        e.info.width = img.width;
        e.info.height = img.height;
        e.info.opaque = !img.empty();
        // Alpha is every fourth byte: the scan reads indices 3, 7, 11 and so on, and stops at the
        // first that isn't 255.
        for (std::size_t i = 3; i < img.rgba.size() && e.info.opaque; i += 4) e.info.opaque = img.rgba[i] == 255;
    }
    e.info.id = nextId_++;
    ++spriteLoads_;
    auto& slot = sprite_[key] = e;
    return slot.info.texture ? &slot.info : nullptr;
}

const TextureInfo* TextureCache::text(const std::string& utf8, FontFace face, int pixels, HAlign align) {
    if (utf8.empty()) return nullptr;
    // Clamped before the key is built, so sizes that clamp to the same value share one texture.
    pixels = FontLibrary::clampPixels(pixels);
    // The key holds all that shapes the picture: face value 0, alignment value 1, 24 pixels and
    // the text "5" give "0124|5". The bar keeps digits in the text apart from the size.
    keyScratch_.clear();
    keyScratch_ += static_cast<char>('0' + static_cast<int>(face));
    keyScratch_ += static_cast<char>('0' + static_cast<int>(align));
    keyScratch_ += std::to_string(pixels);
    keyScratch_ += '|';
    keyScratch_ += utf8;
    auto it = text_.find(keyScratch_);
    if (it != text_.end()) {
        it->second.lastUsed = frame_;
        return it->second.info.texture ? &it->second.info : nullptr;
    }
    Entry e;
    e.lastUsed = frame_;
    if (TTF_Font* f = fonts_.font(face, pixels)) {
        // Alignment is a setting of the font, which other texts share, so it is set again before
        // rendering.
        TTF_SetFontWrappedAlign(f, align == HAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                   : align == HAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                             : TTF_WRAPPED_ALIGN_RIGHT);
        // The wrapped call is given width 0, which breaks lines only at the newlines in the text.
        SDL_Surface* s = utf8.find('\n') == std::string::npos
                             ? TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255})
                             : TTF_RenderUTF8_Blended_Wrapped(f, utf8.c_str(), SDL_Color{255, 255, 255, 255}, 0);
        if (s) {
            e.info.texture = SDL_CreateTextureFromSurface(renderer_, s);
            e.info.width = s->w;
            e.info.height = s->h;
            e.info.id = nextId_++;
            SDL_FreeSurface(s);
            if (e.info.texture) {
                SDL_SetTextureBlendMode(e.info.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(e.info.texture, SDL_ScaleModeLinear);
            }
        }
        ++textRenders_;
    }
    auto& slot = text_[keyScratch_] = e;
    return slot.info.texture ? &slot.info : nullptr;
}

void TextureCache::endFrame() {
    ++frame_;
    // The sweep runs every 60th frame, so text can outlast its limit a little: last used at frame
    // 10 with a limit of 100, it goes at frame 120, not 111.
    if (frame_ % 60 != 0) return;
    for (auto it = text_.begin(); it != text_.end();) {
        if (frame_ - it->second.lastUsed > TextKeepFrames) {
            if (it->second.info.texture) SDL_DestroyTexture(it->second.info.texture);
            it = text_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace rz
