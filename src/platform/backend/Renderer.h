// Draws a frame of the engine's scene with one SDL renderer. Order: the world first (its
// drawables sorted by draw order, then hierarchy order, through the main camera), then each
// canvas by sort order, its UI in hierarchy order (later is on top, as in hit testing), with
// scroll views clipping their content. Cached groups are drawn from their texture, which is
// redrawn only when the group's contents change. Shared by the window and the headless display.
// A frame starts with the layout pass of the scroll views (ScrollView::layoutShown); after it
// the scene is only read.
#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/draw/Drawable.h"
#include "platform/draw/DrawContext.h"
#include "platform/text/FontLibrary.h"
#include "platform/draw/TextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace rz {

class Engine;
class SceneObject;
class Canvas;
class CachedGroup;
struct UiFrame;

class Renderer {
public:
    struct Stats {
        int worldDrawables = 0;  // drawn directly this frame
        int uiDrawables = 0;
        int groupsDrawn = 0;     // cached groups shown from their texture
        int groupsRedrawn = 0;   // cached groups whose texture was made again
        int groupsSmoothed = 0;  // smoothly turned copies of a still group made
    };

    Renderer(SDL_Renderer* renderer, const class SpriteLibrary& sprites);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the current target and draws everything shown; does not present. A frame whose
    // picture would equal the last drawn one (same signature of every shown drawable, its
    // placement on screen, tint and version, the screen size and the textures that arrived) is
    // not drawn unless `mustDraw`, a drawable is animating or a still cached group still needs
    // its smooth copy: then nothing is touched and false is returned.
    bool drawFrame(Engine& engine, bool mustDraw = false);

    TextureCache& textures() { return textures_; }
    DrawContext& context() { return context_; }
    const Stats& stats() const { return stats_; }
    // Frames drawn since the renderer was made, and frames left out as unchanged.
    std::uint64_t framesDrawn() const { return frame_; }
    std::uint64_t framesSkipped() const { return skipped_; }
    // With cached groups off, their subtrees are drawn part by part (for comparison).

private:
    struct WorldItem {
        int order;
        const Drawable* drawable;  // or null for a group
        const SceneObject* group;
        DrawItem item;
        std::uint64_t groupSignature = 0;
    };
    static constexpr int StillFramesBeforeSmoothing = 2;
    struct GroupCache {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint64_t signature = 0;
        float offsetX = 0, offsetY = 0;  // texel of the root's origin
        float resolution = 0;            // texels per local unit
        std::uint64_t lastUsed = 0;
        // While the root keeps still, the smoothly turned copy is kept upright in pixels and
        // blitted; while it turns, the texture is turned without smoothing each frame.
        Affine2 lastPlacement{0, 0, 0, 0, 0, 0};
        SDL_Texture* posed = nullptr;
        int posedX = 0, posedY = 0, posedW = 0, posedH = 0;
        bool posedValid = false;
        int stillFrames = 0;  // frames in a row drawn at the same placement
        // Drawn with stand-ins for pictures still being painted: drawn again when any arrives.
        bool waiting = false;
        std::uint64_t arrivalsSeen = 0;
    };
    void drawPosed(GroupCache& cache, const Affine2& m, const Rect& quad, Color tint);
    // A group's parts (in texel space) drawn straight to the screen through `toPixels`.
    void drawPartsDirectly(const CachedGroup& g, std::vector<WorldItem>& parts, const Affine2& toPixels, Color tint);
    // Draws a group's parts in order, their new pictures painted first (or later, with
    // stand-ins, where the group lets them come late); true when a stand-in was drawn.
    bool drawParts(const CachedGroup& g, std::vector<WorldItem>& parts);
    // Makes `target` the render target, cleared to transparent; returns the one before it.
    SDL_Texture* beginCleared(SDL_Texture* target);
    void collectWorld(const SceneObject& o, const Affine2& parentToPx, Color parentTint, std::vector<WorldItem>& out,
                      std::vector<const Canvas*>& canvases, bool intoGroup);
    void drawWorldItems(std::vector<WorldItem>& items);
    void drawGroup(const SceneObject& root, const DrawItem& item, std::uint64_t signature);
    static float groupResolution(const Affine2& toPixels);
    std::uint64_t groupSignature(const SceneObject& root, const Affine2& toPixels) const;
    std::uint64_t signatureOf(const SceneObject& root, float resolution) const;
    static std::uint64_t mixItem(std::uint64_t h, const DrawItem& item);
    // The canvas subtree in drawing order: drawn with `paint`, else mixed into `h`.
    void walkUi(const SceneObject& o, const UiFrame& frame, bool paint, std::uint64_t& h);
    // Pixel boxes of the clipping rectangles drawUi is inside; a child whose own rectangle
    // lies wholly outside the innermost one is not drawn (a long list draws only what shows).
    std::vector<Rect> pixelClips_;

    SDL_Renderer* renderer_;
    FontLibrary fonts_;
    TextureCache textures_;
    DrawContext context_;
    Stats stats_;
    std::uint64_t frame_ = 0;
    std::uint64_t skipped_ = 0;
    std::uint64_t lastSignature_ = 0;
    bool animating_ = false;
    bool drawAgain_ = false;  // a drawable drew a stand-in and wants the next frame drawn
    std::unordered_map<std::uint64_t, GroupCache> groups_;
    std::uint64_t replacementsSeen_ = 0;  // the texture cache's, when the groups last heard of them
};

}  // namespace rz
