#include "platform/draw/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <iostream>
#include <vector>

#include "platform/text/FontLibrary.h"
#include "platform/draw/SpriteLibrary.h"

namespace rz {

namespace {
bool opaqueSurface(SDL_Surface* s) {
    if (!SDL_ISPIXELFORMAT_ALPHA(s->format->format) && !s->format->palette) return true;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!c) return false;
    bool opaque = true;
    for (int y = 0; y < c->h && opaque; ++y) {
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

TextureCache::~TextureCache() {
    for (auto& [k, e] : sprite_)
        if (e.info.texture) SDL_DestroyTexture(e.info.texture);
    for (auto& [k, e] : text_)
        if (e.info.texture) SDL_DestroyTexture(e.info.texture);
    for (auto& [k, e] : sliced_)
        if (e.info.texture) SDL_DestroyTexture(e.info.texture);
}

SDL_Texture* TextureCache::makeTexture(const Image& image) {
    if (image.empty()) return nullptr;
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
        for (std::size_t i = 3; i < img.rgba.size() && e.info.opaque; i += 4) e.info.opaque = img.rgba[i] == 255;
    }
    e.info.id = nextId_++;
    auto& slot = sprite_[key] = e;
    return slot.info.texture ? &slot.info : nullptr;
}

const TextureInfo* TextureCache::text(const std::string& utf8, FontFace face, int pixels, HAlign align) {
    if (utf8.empty()) return nullptr;
    pixels = FontLibrary::clampPixels(pixels);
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
        TTF_SetFontWrappedAlign(f, align == HAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                   : align == HAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                             : TTF_WRAPPED_ALIGN_RIGHT);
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

const TextureInfo* TextureCache::sliced(const TextureInfo& sprite, const SliceLayout& l, bool compose) {
    constexpr int MaxSide = 4096;
    if (!sprite.texture || sprite.id == 0 || l.width <= 0 || l.height <= 0 || l.width > MaxSide ||
        l.height > MaxSide || l.border <= 0 || 2 * l.border > sprite.width || 2 * l.border > sprite.height ||
        l.cornerX < 0 || l.cornerY < 0 || 2 * l.cornerX > l.width || 2 * l.cornerY > l.height)
        return nullptr;
    std::uint64_t key = sprite.id;
    for (int v : {l.width, l.height, l.border, l.cornerX, l.cornerY})
        key = key * 1000003ULL ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(v));
    auto it = sliced_.find(key);
    if (it != sliced_.end() && it->second.spriteId == sprite.id && it->second.layout == l) {
        it->second.lastUsed = frame_;
        return &it->second.info;
    }
    if (!compose || !SDL_RenderTargetSupported(renderer_)) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, l.width, l.height);
    if (!t) return nullptr;
    // Composing switches the render target; the caller's target and clip are put back after.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip{};
    bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
    SDL_SetRenderTarget(renderer_, t);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(sprite.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(sprite.texture, 255);
    const int tx[4] = {0, l.border, sprite.width - l.border, sprite.width};
    const int ty[4] = {0, l.border, sprite.height - l.border, sprite.height};
    const int qx[4] = {0, l.cornerX, l.width - l.cornerX, l.width};
    const int qy[4] = {0, l.cornerY, l.height - l.cornerY, l.height};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            SDL_Rect s{tx[i], ty[j], tx[i + 1] - tx[i], ty[j + 1] - ty[j]};
            SDL_Rect d{qx[i], qy[j], qx[i + 1] - qx[i], qy[j + 1] - qy[j]};
            if (s.w <= 0 || s.h <= 0 || d.w <= 0 || d.h <= 0) continue;
            SDL_RenderCopy(renderer_, sprite.texture, &s, &d);
        }
    }
    SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_BLEND);
    // The fully opaque rectangle inside (the middle and the straight edges): copies there
    // need no blending. Found once, from the columns opaque on the middle row and the rows
    // opaque across those columns.
    TextureInfo info{t, l.width, l.height, 0, false, false};  // id 0: drawn as it is, never prescaled
    std::vector<std::uint32_t> px(static_cast<std::size_t>(l.width) * static_cast<std::size_t>(l.height));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), l.width * 4) == 0) {
        auto opaque = [&](int x, int y) { return (px[static_cast<std::size_t>(y) * l.width + x] >> 24) == 0xFF; };
        int my = l.height / 2, x0 = l.width / 2, x1 = x0;
        if (opaque(x0, my)) {
            while (x0 > 0 && opaque(x0 - 1, my)) --x0;
            while (x1 < l.width && opaque(x1, my)) ++x1;
            auto rowOpaque = [&](int y) {
                for (int x = x0; x < x1; ++x)
                    if (!opaque(x, y)) return false;
                return true;
            };
            int y0 = my, y1 = my + 1;
            while (y0 > 0 && rowOpaque(y0 - 1)) --y0;
            while (y1 < l.height && rowOpaque(y1)) ++y1;
            info.opaqueX0 = x0, info.opaqueY0 = y0, info.opaqueX1 = x1, info.opaqueY1 = y1;
        }
    }
    SDL_SetRenderTarget(renderer_, previous);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    if (it != sliced_.end() && it->second.info.texture) SDL_DestroyTexture(it->second.info.texture);
    SlicedEntry& e = sliced_[key];
    e.info = info;
    e.lastUsed = frame_;
    e.spriteId = sprite.id;
    e.layout = l;
    ++slicedComposes_;
    return &e.info;
}

void TextureCache::endFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    for (auto it = text_.begin(); it != text_.end();) {
        if (frame_ - it->second.lastUsed > TextKeepFrames) {
            if (it->second.info.texture) SDL_DestroyTexture(it->second.info.texture);
            it = text_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = sliced_.begin(); it != sliced_.end();) {
        if (frame_ - it->second.lastUsed > TextKeepFrames) {
            if (it->second.info.texture) SDL_DestroyTexture(it->second.info.texture);
            it = sliced_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace rz
