// Textures of one renderer: sprite pictures by sprite key (made once from a PNG/SVG file or a
// painted Image) and text pictures by text, face, pixel size and alignment. Text is rendered
// white, once, and tinted when drawn, so a colour change costs nothing; text pictures unused
// for a while are let go. Nine-sliced pictures (a sprite's corners kept, its edges and middle
// stretched) are composed once per sprite and pixel layout, white, and tinted when drawn (by
// the software renderer only: a GPU renderer draws the nine pieces and never asks for them);
// those unused for a while are let go too. The counters let tests prove that unchanged frames
// render no text and compose no sliced picture. Sprites can also be had at about the size
// they are shown: scalable ones are painted at that size, file pictures scaled down from the
// decoded file (internal/FileDecoder: decoded once, on a background thread from the first
// drawn frame on; internal/PictureScaler: exact area averaging). The pictures a cached group
// shows at their size on screen may also be painted by the painters (internal/PaintQueue)
// while the group is drawn without them; they arrive at a later frame. A file sprite whose
// file may come later (SpriteLibrary::addLateFile) is drawn as its stand-in, painted at the
// size shown, while the file is not there; when told that late files arrived, the cache lets
// the stand-ins of those that came go, and the next draw makes them from their files.
#pragma once
#include <cstdint>
#include <utility>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/text/FontFace.h"
#include "platform/core/Image.h"
#include "platform/draw/PictureWanted.h"
#include "platform/draw/SpriteLibrary.h"
#include "platform/text/TextAlign.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace rz {

class FontLibrary;
class FileDecoder;
class PaintQueue;
struct PaintJob;

// How a sprite is nine-sliced into a picture of width x height pixels: `border` texels of its
// edges land on `cornerX` (left and right) and `cornerY` (top and bottom) pixels.
struct SliceLayout {
    int width = 0;
    int height = 0;
    int border = 0;
    int cornerX = 0;
    int cornerY = 0;
    bool operator==(const SliceLayout&) const = default;
};

struct TextureInfo {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t id = 0;  // unique per cached texture (0: not cached, never prescaled)
    bool opaque = false;   // every texel fully opaque: upright copies need no blending
    bool replace = false;  // drawn replacing what lies under it, transparency and all
    // Texels known fully opaque (composed pictures): copies with an opaque tint need no blending there.
    int opaqueX0 = 0, opaqueY0 = 0, opaqueX1 = 0, opaqueY1 = 0;
    // Text pictures: the columns that hold any ink (leading and trailing blanks left out, so a
    // turned copy need not turn empty texels); both 0 when the text has no ink at all.
    int inkX0 = 0, inkX1 = 0;
};

class TextureCache {
public:
    static constexpr std::uint64_t TextKeepFrames = 180;

    TextureCache(SDL_Renderer* renderer, const SpriteLibrary& sprites, FontLibrary& fonts);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // nullptr for an unknown key or a picture that cannot be made (reported once).
    const TextureInfo* sprite(const std::string& key);
    // The sprite for a copy `pixels` wide on its longer side: a scalable sprite painted at
    // that size, a file's picture scaled down to it (area-averaged), in steps of about 1.5 so
    // nearby sizes share one texture; the full picture where it is not larger than asked
    // (scalable sprites grow instead) and for other painted sprites.
    const TextureInfo* sprite(const std::string& key, float pixels);
    // Notes that sprite(key, pixels) is about to be asked for; paintWanted then paints every
    // noted painted picture not made yet, on several threads at once (the same pictures the
    // drawing thread would paint one after the other), and makes their textures. The threads
    // last (one fewer than the cores the process may run on, at most 7) and also paint the
    // pictures that come late.
    void want(const std::string& key, float pixels);
    // Pictures noted by want() and not painted yet (a repeat counted again).
    std::size_t wantedCount() const { return wanted_.size(); }
    void paintWanted();
    // As paintWanted, but only pictures at their own size are made now; those painted or
    // scaled to the size shown are painted on background threads (in the browser, by the
    // drawing thread a few at a time between frames) and arrive at a later frame
    // (takeArrived). Until one arrives, sprite() of it paints that one picture itself, or with
    // stand-ins on gives nullptr and counts a stand-in.
    void paintWantedLater();
    void setStandIns(bool on) { standInsOn_ = on; }
    // Makes the textures of the pictures painted in the background since the last call (on
    // the drawing thread, at the start of a frame; in the browser it paints some first); each
    // counts as an arrival.
    void takeArrived();
    // Pictures still being painted in the background, and how often a draw asked for one of
    // them (it drew nothing in its place).
    std::size_t paintingLater() const;
    std::uint64_t standIns() const { return standIns_; }
    // The sprite picture's own size in texels, known without painting it for scalable and
    // file sprites; false when the sprite cannot be made.
    bool naturalSize(const std::string& key, int& width, int& height);
    // Decodes every file sprite registered so far on a background thread, so a later frame
    // that shows one finds it ready (one that comes first decodes it itself, same result).
    void startDecoding();
    // The size step a copy of `pixels` is served at.
    static int sizeStep(float pixels);
    // Lines separated by '\n', aligned against each other by `align`; nullptr for empty text.
    const TextureInfo* text(const std::string& utf8, FontFace face, int pixels, HAlign align = HAlign::Left);
    // The sprite texture `sprite` (a cached one) nine-sliced by `layout`, composed white with
    // its transparency; nullptr when it cannot be composed (no render targets, too large) or,
    // without `compose`, when it is not composed yet.
    const TextureInfo* sliced(const TextureInfo& sprite, const SliceLayout& layout, bool compose = true);
    // Makes a texture from an Image (not cached); the caller destroys it.
    SDL_Texture* makeTexture(const Image& image);

    FontLibrary& fonts() { return fonts_; }
    // Called once per drawn frame: lets go of text and sliced pictures not used for
    // TextKeepFrames frames.
    void endFrame();

    // Late files that are there now replace their stand-ins: those pictures are let go and
    // made from the files when next drawn; one arrival. Returns how many came.
    std::size_t lateFilesArrived();
    // The late-file sprites drawn as stand-ins so far whose files have not come, sorted.
    std::vector<std::string> standInsShown() const;
    // Counts the calls of lateFilesArrived that replaced pictures (cached drawings of them
    // are drawn again).
    std::uint64_t replacements() const { return replacements_; }

    // Pictures that became ready since the cache was made (a frame that shows them differs).
    std::uint64_t arrivals() const { return arrivals_; }
    std::uint64_t textRenders() const { return textRenders_; }
    std::uint64_t slicedComposes() const { return slicedComposes_; }
    std::size_t slicedCount() const { return sliced_.size(); }

private:
    struct Entry {
        TextureInfo info;
        std::uint64_t lastUsed = 0;
        bool later = false;  // being painted in the background: no texture yet
    };
    SDL_Renderer* renderer_;
    const SpriteLibrary& sprites_;
    FontLibrary& fonts_;
    TextureInfo infoOf(const Image& image);  // a texture of the picture, not cached
    // The decoded picture of a file sprite (empty when it cannot be read).
    const Image& decoded(const std::string& key, const std::string& path);
    FileDecoder& decoder();
    // Where a sprite's picture comes from now: its library source, or for a late file not
    // there yet, its stand-in as a scalable source. Null for an unknown key.
    const SpriteLibrary::Source* source(const std::string& key);
    // Late-file sprites seen so far: their stand-in while the file is not there, else none.
    std::unordered_map<std::string, std::optional<SpriteLibrary::Source>> late_;
    // Lets go of every picture made of the sprite, at any size.
    void forget(const std::string& key);
    std::unordered_map<std::string, Entry> sprite_;  // info.texture null: failed
    std::unordered_map<std::string, Entry> sized_;   // by key '@' width 'x' height
    std::unique_ptr<FileDecoder> decoder_;
    std::unordered_map<std::string, std::pair<int, int>> fileSizes_;  // PNG sizes read from headers
    std::unordered_map<std::string, Entry> text_;
    struct SlicedEntry {
        TextureInfo info;
        std::uint64_t lastUsed = 0;
        std::uint64_t spriteId = 0;
        SliceLayout layout;
    };
    std::unordered_map<std::uint64_t, SlicedEntry> sliced_;  // by a hash of sprite id and layout
    // Where sprite(key, pixels) keeps a painted picture: in sized_ under `sizedKey` (painted
    // at w x h), or in sprite_ under the key (w and h 0). False when it is not painted.
    bool paintedSlot(const std::string& key, float pixels, std::string& sizedKey, int& w, int& h);
    using Wanted = PictureWanted;
    std::vector<Wanted> wanted_;
    // The wanted pictures, sorted, without repeats, the larger natural-size ones first.
    std::vector<Wanted> takeWanted();
    void store(const Wanted& w, const Image& image);
    // The entry a wanted picture goes in.
    Entry& slotOf(const Wanted& w) { return w.sizedKey.empty() ? sprite_[w.key] : sized_[w.sizedKey]; }
    // Paints a job's picture (on whichever thread runs it): a file's scaled down, a painted one
    // at its size.
    void paintJob(PaintJob& job);
    PaintQueue& painters();
    std::unique_ptr<PaintQueue> painters_;
    // Files the pictures painted in the background that are still wanted.
    void fileArrived(std::vector<PaintJob> done);
    std::uint64_t standIns_ = 0;
    bool standInsOn_ = false;
    std::string keyScratch_;
    std::uint64_t frame_ = 0;
    std::uint64_t nextId_ = 1;
    std::uint64_t textRenders_ = 0;
    std::uint64_t slicedComposes_ = 0;
    std::uint64_t arrivals_ = 0;
    std::uint64_t replacements_ = 0;
};

}  // namespace rz
