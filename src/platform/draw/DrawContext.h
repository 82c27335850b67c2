// The drawing primitives that drawables use, over one SDL renderer: textured and solid quads
// placed by an affine transform (axis-aligned ones are plain copies, rotated ones rotated
// copies, skewed ones two textured triangles), raw triangle lists, and a clip stack. It also
// carries the renderer's texture cache and the frame's time (caret blink). On the software
// renderer, which would rescale a picture on every copy, large upright scaled copies are
// scaled once into a texture of the size drawn and then copied as they are.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Affine2.h"
#include "platform/core/Color.h"
#include "platform/core/Rect.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Rect;

namespace rz {

class TextureCache;
class FontLibrary;
struct TextureInfo;

class DrawContext {
public:
    // How quads that are rotated but not skewed are drawn.
    enum class RotatedQuads { RotatedCopy, Triangles };

    DrawContext(SDL_Renderer* renderer, TextureCache& textures);
    ~DrawContext();
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;
    // Once per drawn frame: lets go of scaled copies that were not used for a while.
    void endFrame();

    SDL_Renderer* renderer() const { return renderer_; }
    TextureCache& textures() const { return textures_; }
    FontLibrary& fonts() const;

    // A drawable that drew a stand-in this frame (pieces before the composed picture, a rough
    // copy before the smooth one) asks for the next frame to be drawn even if nothing changed.
    void drawAgain() { again_ = true; }
    bool takeDrawAgain() { return std::exchange(again_, false); }

    double time() const { return time_; }
    void setTime(double t) { time_ = t; }
    void setRotatedQuads(RotatedQuads mode) { rotated_ = mode; }
    // On the software renderer many untextured triangles are drawn tile by tile (the same
    // pixels, fewer of them looked at); off draws them in one call (for comparison).
    void setTiledTriangles(bool on) { tiledTriangles_ = on; }
    // Whether upright nine-sliced pictures are composed once into a cached picture and copied
    // (the software renderer, where nine scaled blended copies cost) or drawn as nine textured
    // quads each frame (a GPU renderer: composing there means render targets and reading the
    // picture back, round trips that stall the first frames). Set from the renderer.
    bool composesSlices() const { return composeSlices_; }
    void setComposesSlices(bool on) { composeSlices_ = on; }

    // Draws the texel rectangle `src` (origin top left) of a texture onto the local
    // rectangle `quad` (y up; src's top row lands on quad.y1), placed by `toPixels`.
    void texturedQuad(const TextureInfo& tex, const Rect& src, const Affine2& toPixels, const Rect& quad, Color tint,
                      bool flipX = false, bool flipY = false);
    void texturedQuad(const TextureInfo& tex, const Affine2& toPixels, const Rect& quad, Color tint,
                      bool flipX = false, bool flipY = false);
    // Copies a whole texture unscaled with its top left corner on pixel (x, y), tinted, blended.
    void pixelCopy(const TextureInfo& tex, int x, int y, Color tint);
    void solidQuad(const Affine2& toPixels, const Rect& quad, Color color);
    // Triangles in pixels; a null texture draws vertex colours only.
    void triangles(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices, int indexCount);

    // Clipping to the pixel bounding box of a local rectangle, intersected with the current clip.
    void pushClip(const Affine2& toPixels, const Rect& local);
    void popClip();
    // Pixel bounds (x0,y0 top left) of the current clip; empty when there is none.
    bool clipped() const { return !clips_.empty(); }

    static Color multiply(Color a, Color b) {
        return {static_cast<std::uint8_t>((a.r * b.r + 127) / 255), static_cast<std::uint8_t>((a.g * b.g + 127) / 255),
                static_cast<std::uint8_t>((a.b * b.b + 127) / 255), static_cast<std::uint8_t>((a.a * b.a + 127) / 255)};
    }

private:
    void applyClip();
    bool tiledTriangles(const SDL_Vertex* vertices, int count);
    // The texels `src` of a texture scaled to the pixel rectangle `whole`, of which only the
    // part `shown` is made (and drawn); kept for later frames.
    SDL_Texture* prescaled(const TextureInfo& tex, const SDL_Rect& src, const SDL_Rect& whole, const SDL_Rect& shown);
    struct Prescaled {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };
    bool software_ = false;
    bool composeSlices_ = false;
    std::uint64_t frame_ = 0;
    std::unordered_map<std::uint64_t, Prescaled> prescaled_;
    SDL_Renderer* renderer_;
    TextureCache& textures_;
    double time_ = 0;
    bool again_ = false;
    bool tiledTriangles_ = true;
    RotatedQuads rotated_ = RotatedQuads::RotatedCopy;
    struct PixelRect { int x, y, w, h; };
    std::vector<PixelRect> clips_;
};

}  // namespace rz
