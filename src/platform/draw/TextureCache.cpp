#include "platform/draw/TextureCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <vector>

#include "platform/draw/PngFile.h"
#include "platform/draw/SpriteLibrary.h"
#include "platform/draw/internal/FileDecoder.h"
#include "platform/draw/internal/PaintQueue.h"
#include "platform/draw/internal/PictureScaler.h"
#include "platform/text/FontLibrary.h"

namespace rz {

namespace {
// The first and one past the last column of a surface with a texel that is not transparent.
void inkColumns(SDL_Surface* s, int& x0, int& x1) {
    x0 = x1 = 0;
    // Brought to ARGB8888 so that the alpha is the top byte of each 32-bit texel.
    SDL_Surface* c = s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!c) {
        // Without a converted copy the whole width counts as inked, so the text is still drawn.
        x1 = s->w;
        return;
    }
    auto inked = [c](int x) {
        for (int y = 0; y < c->h; ++y)
            if (reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(c->pixels) + y * c->pitch)[x] >> 24)
                return true;
        return false;
    };
    // In a wholly transparent surface a runs up to b, leaving x0 equal to x1: no ink.
    int a = 0, b = c->w;
    while (a < b && !inked(a)) ++a;
    while (b > a && !inked(b - 1)) --b;
    x0 = a;
    x1 = b;
    if (c != s) SDL_FreeSurface(c);
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, const SpriteLibrary& sprites, FontLibrary& fonts)
    : renderer_(renderer), sprites_(sprites), fonts_(fonts) {}

TextureCache::~TextureCache() {
    painters_.reset();  // its painters may still read decoded files
    decoder_.reset();
    for (auto& [k, e] : sized_)
        if (e.info.texture) SDL_DestroyTexture(e.info.texture);
    for (auto& [k, e] : sprite_)
        if (e.info.texture) SDL_DestroyTexture(e.info.texture);
    for (auto& [k, e] : text_)
        if (e.info.texture) SDL_DestroyTexture(e.info.texture);
    for (auto& [k, e] : sliced_)
        if (e.info.texture) SDL_DestroyTexture(e.info.texture);
}

SDL_Texture* TextureCache::makeTexture(const Image& image) {
    if (image.empty()) return nullptr;
    // The surface only borrows the image's pixels, and creating the texture reads them without
    // writing. The image must therefore live until the texture is made, and freeing the surface
    // leaves it intact.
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

TextureInfo TextureCache::infoOf(const Image& img) {
    TextureInfo info;
    info.texture = makeTexture(img);
    info.width = img.width;
    info.height = img.height;
    info.opaque = !img.empty();
    // Every fourth byte from index 3 is an alpha; the loop stops at the first one below 255.
    for (std::size_t i = 3; i < img.rgba.size() && info.opaque; i += 4) info.opaque = img.rgba[i] == 255;
    return info;
}

// A sprite that cannot be made is stored too, with no texture. Later calls then return null at
// once, without loading again or repeating the message.
const TextureInfo* TextureCache::sprite(const std::string& key) {
    auto it = sprite_.find(key);
    if (it != sprite_.end()) return it->second.info.texture ? &it->second.info : nullptr;
    Entry e;
    const SpriteLibrary::Source* src = source(key);
    if (!src) {
        std::cerr << "razuvad: no sprite named " << key << "\n";
    } else if (!src->file.empty()) {
        const Image& img = decoded(key, src->file);
        if (img.empty()) {
            std::cerr << "razuvad: cannot load sprite " << key << " from " << src->file << "\n";
        } else {
            e.info = infoOf(img);
        }
    } else if (src->sized && !src->painter) {
        e.info = infoOf(src->sized(src->width, src->height));
    } else if (src->painter) {
        e.info = infoOf(src->painter());
    }
    e.info.id = nextId_++;
    auto& slot = sprite_[key] = e;
    return slot.info.texture ? &slot.info : nullptr;
}

// Rounding sizes up to a few steps lets copies of nearly equal size share one texture, and a
// slowly growing sprite is not repainted at each pixel. A multiple of 3 goes up by 4/3, other
// steps by 3/2: for 100 pixels the steps run 64, 96, 128 and stop there. Larger requests end at
// 4096.
int TextureCache::sizeStep(float pixels) {
    // 8, 12, 16, 24, 32, 48, 64, 96, ...: never more than 1.5 times the size shown.
    int step = 8;
    while (static_cast<float>(step) < pixels && step < 4096) step = step % 3 == 0 ? step / 3 * 4 : step / 2 * 3;
    return step;
}

// Made on first use; painters() calls this early so that painting threads find it already there.
FileDecoder& TextureCache::decoder() {
    if (!decoder_) decoder_ = std::make_unique<FileDecoder>();
    return *decoder_;
}

const Image& TextureCache::decoded(const std::string& key, const std::string& path) {
    return decoder().picture(key, path);
}

void TextureCache::startDecoding() {
#ifdef __EMSCRIPTEN__
    // The browser build has one thread: there, a picture is decoded when it is first needed.
    return;
#endif
    if (decoder_ && decoder_->started()) return;
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& [key, src] : sprites_.sources()) {
        if (src.file.empty()) continue;
        // Never null, as the key comes from the library itself. The call also settles whether a
        // late file counts as present from now on.
        const SpriteLibrary::Source* now = source(key);  // a late file not there yet is not decoded
        if (!now->file.empty()) files.emplace_back(key, src.file);
    }
    decoder().start(std::move(files));
}

// Tries the cheapest answer first: the size registered with a scalable sprite, then a PNG header,
// then the decoded file. Only what is left, such as a painter of one fixed size, has to be made
// into a texture, which is kept for drawing. False means the size is unknown.
bool TextureCache::naturalSize(const std::string& key, int& width, int& height) {
    const SpriteLibrary::Source* src = source(key);
    if (src && src->sized && src->file.empty() && !src->painter) {
        width = src->width;
        height = src->height;
        return width > 0 && height > 0;
    }
    // Once the natural-size texture exists, the size is simply read from it below.
    if (src && !src->file.empty() && !sprite_.count(key)) {
        // A PNG's size is in its header: laying a picture out does not wait for its decoding.
        auto known = fileSizes_.find(key);
        if (known == fileSizes_.end()) {
            int w = 0, h = 0;
            if (PngFile::headerSize(src->file, w, h)) known = fileSizes_.emplace(key, std::pair{w, h}).first;
        }
        if (known != fileSizes_.end()) {
            width = known->second.first;
            height = known->second.second;
            return true;
        }
        // Reached when the header gave no size, as with an SVG.
        const Image& img = decoded(key, src->file);
        if (!img.empty()) {
            width = img.width;
            height = img.height;
            return true;
        }
    }
    const TextureInfo* t = sprite(key);
    if (!t) return false;
    width = t->width;
    height = t->height;
    return true;
}

namespace {
// The size a scalable sprite of natural size nw x nh is painted at for a copy `pixels` wide.
void paintedSize(int nw, int nh, float pixels, int& w, int& h) {
    // The longer side becomes the size step and the other follows. A 200 x 100 sprite shown at 30
    // pixels takes step 32, so f is 0.16 and the picture is 32 x 16.
    const float f = static_cast<float>(TextureCache::sizeStep(pixels)) / static_cast<float>(std::max(nw, nh));
    // A very thin picture could round to 0, hence at least one texel.
    w = std::max(1, static_cast<int>(std::lround(nw * f)));
    h = std::max(1, static_cast<int>(std::lround(nh * f)));
}
void sizedKeyOf(const std::string& key, int w, int h, std::string& out) {
    // Gives keys like "name@32x16"; forget() relies on the '@' after the name to find them.
    // Writing into the caller's string lets its storage be reused.
    out.assign(key);
    out += '@';
    out += std::to_string(w);
    out += 'x';
    out += std::to_string(h);
}
}  // namespace

// Decides whether a picture can be made ahead and under which entry. True with an empty sizedKey
// means the natural size, kept in sprite_; true with a filled one means w x h, kept in sized_.
// False leaves the picture to be made by the draw that needs it.
bool TextureCache::paintedSlot(const std::string& key, float pixels, std::string& sizedKey, int& w, int& h) {
    const SpriteLibrary::Source* src = source(key);
    if (!src) return false;
    sizedKey.clear();
    w = h = 0;
    if (!src->file.empty()) {
        // A file's picture is scaled down when shown smaller than it is; shown whole otherwise
        // (its texture then made from the decoded picture, nothing to share out).
        int nw = 0, nh = 0;
        // Written as !(pixels > 0) so that a NaN is turned away as well. A file 96 wide shown at
        // 70 pixels gives step 96, which is no reduction, so it is used whole.
        if (!(pixels > 0) || !naturalSize(key, nw, nh) || sizeStep(pixels) >= std::max(nw, nh)) return false;
        paintedSize(nw, nh, pixels, w, h);
        sizedKeyOf(key, w, h, sizedKey);
        return true;
    }
    if (!src->painted()) return false;
    // A painter without a size parameter has one picture for all sizes, and a sized one falls back
    // to its natural size when the size shown is unknown.
    if (src->painter || !(pixels > 0)) return true;
    if (src->width <= 0 || src->height <= 0) return false;
    paintedSize(src->width, src->height, pixels, w, h);
    sizedKeyOf(key, w, h, sizedKey);
    return true;
}

void TextureCache::want(const std::string& key, float pixels) {
    Wanted w;
    if (!paintedSlot(key, pixels, w.sizedKey, w.width, w.height)) return;
    // An entry still marked later is present too, so a picture already queued is not asked for
    // again.
    if (w.sizedKey.empty() ? sprite_.count(key) != 0 : sized_.count(w.sizedKey) != 0) return;
    w.key = key;
    wanted_.push_back(std::move(w));
}

std::vector<TextureCache::Wanted> TextureCache::takeWanted() {
    // The swap empties the collected list, so the next round starts afresh.
    std::vector<Wanted> list;
    list.swap(wanted_);
    // Pictures at their natural size (a wheel's disc) are the larger ones: started first, they
    // do not keep the other threads waiting at the end.
    std::sort(list.begin(), list.end(), [](const Wanted& a, const Wanted& b) {
        if (a.sizedKey.empty() != b.sizedKey.empty()) return a.sizedKey.empty();
        return a.key != b.key ? a.key < b.key : a.sizedKey < b.sizedKey;
    });
    // Several copies of a sprite ask for the same picture. unique only removes neighbours, which
    // the sort above has made of them.
    list.erase(std::unique(list.begin(), list.end(),
                           [](const Wanted& a, const Wanted& b) { return a.key == b.key && a.sizedKey == b.sizedKey; }),
               list.end());
    return list;
}

void TextureCache::store(const Wanted& w, const Image& image) {
    // A fresh entry replaces the placeholder and with it the later mark. The slot is expected to
    // hold no texture yet, since a replaced one is not destroyed here.
    Entry e;
    e.info = infoOf(image);
    e.info.id = nextId_++;
    slotOf(w) = e;
}

PaintQueue& TextureCache::painters() {
    decoder();  // made before any painter may read a file
    // The callback uses this cache, which is why the destructor ends the queue before anything
    // else.
    if (!painters_) painters_ = std::make_unique<PaintQueue>([this](PaintJob& job) { paintJob(job); });
    return *painters_;
}

void TextureCache::paintWanted() {
    // Taken before any early return, so requests do not pile up when nothing is painted here.
    std::vector<Wanted> list = takeWanted();
#ifdef __EMSCRIPTEN__
    return;  // one thread: each picture is painted when it is drawn
#endif
    // A single picture is left for its draw to make.
    if (list.size() < 2) return;  // nothing to share out
    std::vector<PaintJob> jobs;
    jobs.reserve(list.size());
    for (Wanted& w : list) {
        // Looked up before w is moved into the job. It is there because want() accepts only keys
        // that source() knows.
        const SpriteLibrary::Source& src = *source(w.key);
        jobs.push_back({std::move(w), src, {}, true});
    }
    // Textures are made on this (the drawing) thread.
    for (const PaintJob& job : painters().paintNow(std::move(jobs))) store(job.wanted, job.image);
}

void TextureCache::paintWantedLater() {
    std::vector<Wanted> list = takeWanted();
    if (list.empty()) return;
    std::vector<PaintJob> jobs;
    for (Wanted& w : list) {
        const SpriteLibrary::Source& src = *source(w.key);
        if (w.sizedKey.empty()) {
            store(w, src.picture());  // shared at its own size (and may be painted ahead)
            continue;
        }
        // The placeholder has no texture: it tells sprite() that the picture is under way and
        // want() not to queue it again. It must be set before w is moved away.
        slotOf(w).later = true;
        jobs.push_back({std::move(w), src, {}, false});
    }
    if (!jobs.empty()) painters().paintLater(std::move(jobs));
}

// May run on another thread than the drawing one, so it touches the job and the decoder but none
// of the texture maps.
void TextureCache::paintJob(PaintJob& job) {
    const Wanted& w = job.wanted;
    if (!job.source.file.empty())
        job.image = PictureScaler::scaleDown(decoded(w.key, job.source.file), w.width, w.height);
    else
        job.image = w.sizedKey.empty() ? job.source.picture() : job.source.sized(w.width, w.height);
}

void TextureCache::fileArrived(std::vector<PaintJob> done) {
    for (const PaintJob& job : done) {
        // The same choice of map as when the job was queued: an empty sizedKey means the natural
        // size.
        const bool own = job.wanted.sizedKey.empty();
        auto& entries = own ? sprite_ : sized_;
        auto it = entries.find(own ? job.wanted.key : job.wanted.sizedKey);
        // painted meanwhile by a draw that could not wait for it, or let go when its file came
        if (it == entries.end() || !it->second.later) continue;
        const SpriteLibrary::Source* now = source(job.wanted.key);
        if (!now || now->file != job.source.file) continue;  // a stand-in painted before its file came
        store(job.wanted, job.image);
        ++arrivals_;
    }
}

const SpriteLibrary::Source* TextureCache::source(const std::string& key) {
    const SpriteLibrary::Source* src = sprites_.find(key);
    if (!src || !src->standIn) return src;
    auto it = late_.find(key);
    if (it == late_.end()) {
        std::optional<SpriteLibrary::Source> standIn;
        // With an error code the check does not throw; a file that cannot be examined counts as
        // missing.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(src->file, ec))
            standIn = SpriteLibrary::Source{{}, {}, src->standIn, src->width, src->height, {}};
        it = late_.emplace(key, std::move(standIn)).first;
    }
    return it->second ? &*it->second : src;
}

void TextureCache::forget(const std::string& key) {
    auto drop = [](Entry& e) {
        if (e.info.texture) SDL_DestroyTexture(e.info.texture);
    };
    if (auto it = sprite_.find(key); it != sprite_.end()) {
        drop(it->second);
        sprite_.erase(it);
    }
    // With the '@' included, forgetting "disc" leaves "disc2@32x32" alone.
    const std::string prefix = key + '@';
    for (auto it = sized_.begin(); it != sized_.end();) {
        if (it->first.compare(0, prefix.size(), prefix) == 0) {
            drop(it->second);
            it = sized_.erase(it);
        } else {
            ++it;
        }
    }
}

std::size_t TextureCache::lateFilesArrived() {
    std::size_t came = 0;
    // forget() erases from the texture maps and not from late_, so this loop stays valid.
    for (auto& [key, standIn] : late_) {
        if (!standIn) continue;
        const SpriteLibrary::Source* src = sprites_.find(key);
        std::error_code ec;
        if (!src || !std::filesystem::is_regular_file(src->file, ec)) continue;
        standIn.reset();
        forget(key);
        ++came;
    }
    // Both counters go up once per call, however many files came.
    if (came) {
        ++arrivals_;
        ++replacements_;
    }
    return came;
}

std::vector<std::string> TextureCache::standInsShown() const {
    std::vector<std::string> keys;
    for (const auto& [key, standIn] : late_)
        if (standIn) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

void TextureCache::takeArrived() {
    if (!painters_) return;
#ifdef __EMSCRIPTEN__
    // No painter threads: this thread paints some of the queue between frames, so a frame
    // that shows many new pictures is drawn at once and they follow over the next frames.
    painters_->paintFor(std::chrono::milliseconds(8));
#endif
    // Textures for finished pictures are made here, on the calling thread.
    fileArrived(painters_->takeDone());
}

std::size_t TextureCache::paintingLater() const { return painters_ ? painters_->unfinished() : 0; }

const TextureInfo* TextureCache::sprite(const std::string& key, float pixels) {
    const SpriteLibrary::Source* src = source(key);
    // A painter of one fixed size, an unknown key or an unusable size all go to the natural-size
    // lookup, which also reports unknown keys.
    if (!src || (src->file.empty() && !src->sized) || !(pixels > 0)) return sprite(key);
    int nw = 0, nh = 0;
    if (!naturalSize(key, nw, nh)) return nullptr;
    const int longest = std::max(nw, nh);
    const int step = sizeStep(pixels);
    if (!src->sized && step >= longest) return sprite(key);  // files are not made larger
    int w = 0, h = 0;
    paintedSize(nw, nh, pixels, w, h);
    // The scratch string saves building a new key for each lookup. It is used again to store the
    // entry below, so nothing in between may write to it.
    sizedKeyOf(key, w, h, keyScratch_);
    auto it = sized_.find(keyScratch_);
    if (it != sized_.end() && !it->second.later) return it->second.info.texture ? &it->second.info : nullptr;
    if (it != sized_.end() && standInsOn_) {
        ++standIns_;  // drawn without it; it arrives at a later frame
        return nullptr;
    }
    // Not made yet, or still with the painters and wanted now: this one picture is made here
    // (a copy the painters hand in later is let go), so no draw waits for the others.
    Entry e;
    e.info = infoOf(src->sized ? src->sized(w, h) : PictureScaler::scaleDown(decoded(key, src->file), w, h));
    e.info.id = nextId_++;
    // Replacing the entry clears its later mark, by which fileArrived() knows to let the queued
    // copy go.
    auto& slot = sized_[keyScratch_] = e;
    return slot.info.texture ? &slot.info : nullptr;
}

const TextureInfo* TextureCache::text(const std::string& utf8, FontFace face, int pixels, HAlign align) {
    if (utf8.empty()) return nullptr;
    // Clamped before the key is built, so sizes beyond the limits share one entry.
    pixels = FontLibrary::clampPixels(pixels);
    keyScratch_.clear();
    keyScratch_ += static_cast<char>('0' + static_cast<int>(face));
    keyScratch_ += static_cast<char>('0' + static_cast<int>(align));
    keyScratch_ += std::to_string(pixels);
    // The bar ends the number: size 12 with text "3" gives "12|3", which cannot be taken for size
    // 123.
    keyScratch_ += '|';
    keyScratch_ += utf8;
    auto it = text_.find(keyScratch_);
    if (it != text_.end()) {
        // Marks the text as used in this frame, which keeps endFrame() from dropping it.
        it->second.lastUsed = frame_;
        return it->second.info.texture ? &it->second.info : nullptr;
    }
    Entry e;
    e.lastUsed = frame_;
    if (TTF_Font* f = fonts_.font(face, pixels)) {
        // Alignment is a setting of the font and not of the render call, so it is set anew before
        // each rendering.
        TTF_SetFontWrappedAlign(f, align == HAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                   : align == HAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                             : TTF_WRAPPED_ALIGN_RIGHT);
        // The wrapped renderer is needed only for line breaks; its width of 0 means it breaks at
        // newlines alone. Text is rendered white so that the tint gives the colour.
        SDL_Surface* s = utf8.find('\n') == std::string::npos
                             ? TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255})
                             : TTF_RenderUTF8_Blended_Wrapped(f, utf8.c_str(), SDL_Color{255, 255, 255, 255}, 0);
        if (s) {
            e.info.texture = SDL_CreateTextureFromSurface(renderer_, s);
            e.info.width = s->w;
            e.info.height = s->h;
            inkColumns(s, e.info.inkX0, e.info.inkX1);
            e.info.id = nextId_++;
            SDL_FreeSurface(s);
            if (e.info.texture) {
                SDL_SetTextureBlendMode(e.info.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(e.info.texture, SDL_ScaleModeLinear);
            }
        }
        ++textRenders_;
    }
    // Stored even when no font or surface was had, so the failure is not retried at each draw
    // until the entry expires.
    auto& slot = text_[keyScratch_] = e;
    return slot.info.texture ? &slot.info : nullptr;
}

const TextureInfo* TextureCache::sliced(const TextureInfo& sprite, const SliceLayout& l, bool compose) {
    constexpr int MaxSide = 4096;
    // The two borders must fit in the sprite and the two corners in the target, or the cuts below
    // would run backwards. Id 0 is refused because the cache key is built from the id.
    if (!sprite.texture || sprite.id == 0 || l.width <= 0 || l.height <= 0 || l.width > MaxSide ||
        l.height > MaxSide || l.border <= 0 || 2 * l.border > sprite.width || 2 * l.border > sprite.height ||
        l.cornerX < 0 || l.cornerY < 0 || 2 * l.cornerX > l.width || 2 * l.cornerY > l.height)
        return nullptr;
    std::uint64_t key = sprite.id;
    for (int v : {l.width, l.height, l.border, l.cornerX, l.cornerY})
        key = key * 1000003ULL ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(v));
    auto it = sliced_.find(key);
    // The key is a hash, so different layouts may share it; the sprite and layout are compared in
    // full before the entry is used.
    if (it != sliced_.end() && it->second.spriteId == sprite.id && it->second.layout == l) {
        it->second.lastUsed = frame_;
        return &it->second.info;
    }
    // With compose false this is a lookup only, and the caller's render target stays untouched.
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
    // Texels are copied with their alpha as it is. Blending them onto the transparent target would
    // multiply the colours by alpha and darken soft edges.
    SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_NONE);
    // Tints stay set on a texture between draws; one left over would be baked into the result.
    SDL_SetTextureColorMod(sprite.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(sprite.texture, 255);
    // A 96-texel sprite with border 40 is cut at 0, 40, 56, 96. For a width of 200 and corners of
    // 20 the pieces land at 0, 20, 180, 200: corners shrink to half and the 16 middle texels
    // stretch over 160.
    const int tx[4] = {0, l.border, sprite.width - l.border, sprite.width};
    const int ty[4] = {0, l.border, sprite.height - l.border, sprite.height};
    const int qx[4] = {0, l.cornerX, l.width - l.cornerX, l.width};
    const int qy[4] = {0, l.cornerY, l.height - l.cornerY, l.height};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            SDL_Rect s{tx[i], ty[j], tx[i + 1] - tx[i], ty[j + 1] - ty[j]};
            SDL_Rect d{qx[i], qy[j], qx[i + 1] - qx[i], qy[j + 1] - qy[j]};
            // A border of half the sprite, or a corner of half the target, leaves a middle piece
            // of no size.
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
    // Reads from the current render target, so it has to come before the caller's target is put
    // back.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), l.width * 4) == 0) {
        auto opaque = [&](int x, int y) { return (px[static_cast<std::size_t>(y) * l.width + x] >> 24) == 0xFF; };
        int my = l.height / 2, x0 = l.width / 2, x1 = x0;
        // If the centre is not opaque, as in an outline, no opaque rectangle is recorded.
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
    // The target goes back first, because the clip is set on whichever target is current.
    SDL_SetRenderTarget(renderer_, previous);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    // Reached with an existing entry only when another layout had the same hash; its texture makes
    // way for the new one.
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
    // The sweep runs every 60th frame, so an unused entry may outlast TextKeepFrames by up to 59
    // frames. Sprite textures are not swept.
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
