/*
 * Turns the scene into one picture and skips the painting when it would equal the last one.
 * drawFrame() gathers world items and canvases and mixes what they show into a signature; if that
 * differs, or something asks for a frame, it paints the world and then the canvases over it. A
 * cached group is one world item: its parts go into a texture in groups_, which is reused until
 * the group's own signature changes, with a smoothed copy once it stands still. Steps that need
 * another frame call context_.drawAgain(), which defeats the next skip.
 */
#include "platform/backend/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "platform/draw/CachedGroup.h"
#include "platform/draw/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/internal/ScreenSpace.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UiStyle.h"

namespace rz {

namespace {
constexpr int MaxGroupTexture = 4096;
// Counted in drawn frames, because frame_ does not advance when drawFrame() skips. A group last
// used in frame 10 is kept through frame 130 and dropped in frame 131.
constexpr std::uint64_t GroupKeepFrames = 120;

// Folds one value into a running hash. The result depends on the order of the values, so the
// passes that build signatures must visit the scene in a fixed order.
std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}
std::uint64_t colorBits(Color c) {
    // One byte per channel in the low 32 bits: {1, 2, 3, 4} gives 0x01020304. signatureOf() relies
    // on the bits above being free for its hidden flag.
    return (std::uint64_t{c.r} << 24) | (std::uint64_t{c.g} << 16) | (std::uint64_t{c.b} << 8) | c.a;
}
// Scales and turns y over, since local y goes up and texel rows go down: with r = 2 the point (1,
// 3) becomes (2, -6).
Affine2 scaleMatrix(float r) { return {r, 0, 0, -r, 0, 0}; }
}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, const SpriteLibrary& sprites)
    : renderer_(renderer), textures_(renderer, sprites, fonts_), context_(renderer, textures_) {}

// The map holds raw SDL textures, so whoever drops an entry must destroy both of them first, here
// and at the end of drawFrame().
Renderer::~Renderer() {
    for (auto& [id, g] : groups_) {
        if (g.texture) SDL_DestroyTexture(g.texture);
        if (g.posed) SDL_DestroyTexture(g.posed);
    }
}

bool Renderer::drawFrame(Engine& engine, bool mustDraw) {
    ScrollView::layoutShown(engine.root());  // what is drawn below is only read
    Color bg = engine.mainCamera() ? engine.mainCamera()->background() : UiStyle::Background;
    std::vector<WorldItem> items;
    std::vector<const Canvas*> canvases;
    textures_.takeArrived();  // pictures painted in the background since the last frame
    if (textures_.replacements() != replacementsSeen_) {
        // Stand-ins were replaced by the files that came late: every cached group is drawn again.
        replacementsSeen_ = textures_.replacements();
        // groupSignature() gives 0 only for a group too small to draw, barring a chance hash of 0,
        // so a drawable group no longer matches its cache and is drawn anew.
        for (auto& [id, g] : groups_) g.signature = 0;
    }
    collectWorld(engine.root(), ScreenSpace::worldToPixels(engine), Color::white(), items, canvases, false);
    // Stable, so canvases with the same sort order keep their hierarchy order and the later one is
    // painted on top.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder() < b->sortOrder(); });

    // The frame's signature: everything the picture is made of. Equal to the last drawn
    // frame's, with no reason to draw otherwise, the frame would be the same picture.
    animating_ = false;
    // Width in the high half, height in the low: 800 by 600 is 800 << 32 | 600. A resize alone
    // therefore changes the signature.
    std::uint64_t h = mix(0, static_cast<std::uint64_t>(engine.screenWidth()) << 32 |
                                 static_cast<std::uint32_t>(engine.screenHeight()));
    h = mix(h, colorBits(bg));
    h = mix(h, textures_.arrivals());
    for (auto& it : items) {
        h = mix(h, it.drawable ? reinterpret_cast<std::uintptr_t>(it.drawable) : reinterpret_cast<std::uintptr_t>(it.group));
        h = mixItem(h, it.item);
        if (it.drawable) {
            h = mix(h, it.drawable->drawnVersion());
            animating_ = animating_ || it.drawable->animating();
        } else {
            // Kept in the item for drawGroup(), which compares it with the cached texture's, so
            // the group's subtree is hashed once a frame.
            it.groupSignature = groupSignature(*it.group, it.item.toPixels);
            h = mix(h, it.groupSignature);
        }
    }
    std::vector<UiFrame> frames;
    frames.reserve(canvases.size());
    for (const Canvas* c : canvases) {
        frames.push_back(ScreenSpace::canvasFrame(*c));
        h = mix(h, reinterpret_cast<std::uintptr_t>(c));
        // The first of two walks: it only mixes into h. The frames are kept for the second, which
        // paints after the skip test. A hidden canvas adds its address but not its contents, so
        // hiding it changes the signature.
        if (!frames.back().hidden) walkUi(c->object(), frames.back(), false, h);
    }
    // drawAgain_ was left by the last drawn frame, for instance by a group still waiting for its
    // smooth copy. frame_ is 0 until something has been drawn, so the first call cannot be
    // skipped.
    if (!mustDraw && !animating_ && !drawAgain_ && frame_ > 0 && h == lastSignature_) {
        ++skipped_;
        stats_ = {};
        return false;
    }
    lastSignature_ = h;

    ++frame_;
    stats_ = {};
    context_.setTime(engine.clock().time());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    drawWorldItems(items);
    for (std::size_t i = 0; i < canvases.size(); ++i)
        if (!frames[i].hidden) walkUi(canvases[i]->object(), frames[i], true, h);
    drawAgain_ = context_.takeDrawAgain();
    // From the second drawn frame on, file pictures are decoded in the background (after the
    // first, so start-up does not share its time with them).
    if (frame_ == 2) textures_.startDecoding();
    textures_.endFrame();
    context_.endFrame();
    for (auto it = groups_.begin(); it != groups_.end();) {
        if (frame_ - it->second.lastUsed > GroupKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            if (it->second.posed) SDL_DestroyTexture(it->second.posed);
            it = groups_.erase(it);
        } else {
            ++it;
        }
    }
    return true;
}

// Mixes the exact bits of the floats, not rounded values, so the smallest move counts as a change.
// 0 and -0 differ here too, which costs at most one needless redraw.
std::uint64_t Renderer::mixItem(std::uint64_t h, const DrawItem& item) {
    const Affine2& m = item.toPixels;
    for (float f : {m.a, m.b, m.c, m.d, m.tx, m.ty, item.rect.x0, item.rect.y0, item.rect.x1, item.rect.y1}) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        h = mix(h, bits);
    }
    return mix(h, colorBits(item.tint));
}

// Lists the drawables below `o` in depth-first order, passing placement and tint down from parent
// to child. With intoGroup set, as drawGroup() calls it for a group's parts, a nested group is not
// an item of its own: its drawables join the outer group's.
void Renderer::collectWorld(const SceneObject& o, const Affine2& parentToPx, Color parentTint,
                            std::vector<WorldItem>& out, std::vector<const Canvas*>& canvases, bool intoGroup) {
    for (const SceneObject* c : o.children()) {
        // Objects on their way out (removed at the end of this frame) are no longer drawn.
        if (!c->shownInHierarchy() || c->removalPending()) continue;
        // The walk does not go below a canvas; walkUi() lays out and paints what is under it.
        if (const Canvas* cv = c->get<Canvas>()) {
            if (!intoGroup) canvases.push_back(cv);
            continue;
        }
        float s;
        Color t;
        bool hidden;
        ScreenSpace::effectsOf(*c, s, t, hidden);
        if (hidden) continue;
        Affine2 local = c->localMatrix();
        // Only the linear part is scaled, so the object grows about its own origin and its
        // position in the parent stays put.
        if (s != 1.0f) local = {local.a * s, local.b * s, local.c * s, local.d * s, local.tx, local.ty};
        Affine2 m = parentToPx * local;
        Color tint = DrawContext::multiply(parentTint, t);
        const CachedGroup* g = c->get<CachedGroup>();
        if (g && g->enabled() && !intoGroup) {
            // One item stands for the whole subtree. Its tint stays outside the texture, whose
            // parts are drawn from white, so a group can fade without being drawn again.
            out.push_back({g->drawOrder(), nullptr, c, {m, {}, tint}});
            continue;
        }
        for (auto& comp : c->components())
            if (auto* d = dynamic_cast<const Drawable*>(comp.get())) out.push_back({d->drawOrder(), d, nullptr, {m, {}, tint}});
        collectWorld(*c, m, tint, out, canvases, intoGroup);
    }
}

void Renderer::drawWorldItems(std::vector<WorldItem>& items) {
    // Stable, so among equal orders the depth-first order holds: a child is painted over its
    // parent, and a later sibling over an earlier one.
    std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) { return a.order < b.order; });
    for (auto& it : items) {
        if (it.drawable) {
            it.drawable->draw(context_, it.item);
            ++stats_.worldDrawables;
        } else {
            drawGroup(*it.group, it.item, it.groupSignature);
        }
    }
}

// Hashes what a group's texture shows. The root's own placement and tint are left out because they
// are applied when the texture is placed, so a group can turn or move and keep its texture; its
// size counts through the resolution.
std::uint64_t Renderer::signatureOf(const SceneObject& root, float resolution) const {
    std::uint64_t h = mix(0, static_cast<std::uint64_t>(std::lround(resolution * 64)));
    auto drawables = [&](const SceneObject& o) {
        for (auto& comp : o.components()) {
            if (auto* d = dynamic_cast<const Drawable*>(comp.get())) {
                h = mix(h, reinterpret_cast<std::uintptr_t>(d));
                h = mix(h, d->drawnVersion());
            }
        }
    };
    std::function<void(const SceneObject&)> walk = [&](const SceneObject& o) {
        for (const SceneObject* c : o.children()) {
            if (c->removalPending()) continue;  // not drawn, so not part of the picture
            h = mix(h, reinterpret_cast<std::uintptr_t>(c));
            // Mixed in before the hidden subtree is skipped, so that hiding or showing an object
            // changes the signature by itself.
            h = mix(h, c->shownInHierarchy());
            if (!c->shownInHierarchy()) continue;
            h = mix(h, c->placementVersion());
            float s;
            Color t;
            bool hidden;
            ScreenSpace::effectsOf(*c, s, t, hidden);
            // In steps of 1/4096: 1.0001 gives 4096, the same as 1, so so small a change does not
            // redraw the group.
            h = mix(h, static_cast<std::uint64_t>(std::lround(s * 4096)));
            h = mix(h, colorBits(t) | (std::uint64_t{hidden} << 40));
            drawables(*c);
            walk(*c);
        }
    };
    drawables(root);
    walk(root);
    return h;
}

// The root of the determinant is the scale without the rotation, so a turning group keeps its
// resolution. It is rounded to sixteenths: 1.02 gives 1 and 1.04 gives 1.0625. A scale below 1/32
// gives 0, and drawGroup() then draws nothing.
float Renderer::groupResolution(const Affine2& m) {
    float det = std::fabs(m.a * m.d - m.b * m.c);
    if (det <= 0) return 0;
    // Texels per local unit: the root's size on screen, rounded so small changes keep the cache.
    return std::round(std::sqrt(det) * 16.0f) / 16.0f;
}

std::uint64_t Renderer::groupSignature(const SceneObject& root, const Affine2& m) const {
    float resolution = groupResolution(m);
    return resolution > 0 ? signatureOf(root, resolution) : 0;
}

void Renderer::drawGroup(const SceneObject& root, const DrawItem& item, std::uint64_t sig) {
    const CachedGroup* g = root.get<CachedGroup>();
    const Affine2& m = item.toPixels;
    float resolution = groupResolution(m);
    if (resolution <= 0) return;
    GroupCache& cache = groups_[g->id()];
    cache.lastUsed = frame_;
    if (!cache.texture || sig != cache.signature || (cache.waiting && textures_.arrivals() != cache.arrivalsSeen)) {
        // The parts in texel space (y down) with the root's origin at (0, 0).
        std::vector<WorldItem> parts;
        std::vector<const Canvas*> ignored;
        Affine2 base = scaleMatrix(resolution);
        for (auto& comp : root.components())
            if (auto* d = dynamic_cast<const Drawable*>(comp.get())) parts.push_back({d->drawOrder(), d, nullptr, {base, {}, Color::white()}});
        collectWorld(root, base, Color::white(), parts, ignored, true);
        // Starts inside out. If no part has an area it stays so, and the test after the loop
        // leaves without a texture.
        Rect bounds{1e30f, 1e30f, -1e30f, -1e30f};
        for (auto& p : parts) {
            Rect b = p.drawable->localBounds(context_, p.item);
            if (b.empty()) continue;
            bounds = bounds.united(p.item.toPixels.bounds(b));
        }
        if (bounds.x1 < bounds.x0) return;
        int w = static_cast<int>(std::ceil(bounds.x1 - bounds.x0)) + 4;
        int h = static_cast<int>(std::ceil(bounds.y1 - bounds.y0)) + 4;
        // Too large to cache, or the first frame of all: the parts are drawn directly this
        // frame. A render target before the first frame is shown would make a GPU renderer wait
        // for everything queued so far; the cache is made on the next frame.
        const bool firstFrame = frame_ == 1;
        if (w > MaxGroupTexture || h > MaxGroupTexture || firstFrame) {
            // The parts already carry `base`, so the matrix passed here undoes it before applying
            // m: with resolution 2, local (1, 3) was texel (2, -6) and becomes (1, 3) again.
            drawPartsDirectly(*g, parts, m * Affine2{1 / resolution, 0, 0, -1 / resolution, 0, 0}, item.tint);
            if (firstFrame) context_.drawAgain();
            return;
        }
        ++stats_.groupsRedrawn;
        if (!cache.texture || cache.width != w || cache.height != h) {
            if (cache.texture) SDL_DestroyTexture(cache.texture);
            cache.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
            if (!cache.texture) return;
            SDL_SetTextureBlendMode(cache.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(cache.texture, SDL_ScaleModeNearest);
            cache.width = w;
            cache.height = h;
        }
        // The posed copy was made from the old texels.
        cache.posedValid = false;
        // Leaves at least two empty texels around the parts. Bounds from -3.5 to 10.2 give a width
        // of 14 + 4 = 18 and an offset of 6, so the parts span 2.5 to 16.2.
        cache.offsetX = 2 - std::floor(bounds.x0);
        cache.offsetY = 2 - std::floor(bounds.y0);
        cache.resolution = resolution;
        cache.signature = sig;
        SDL_Texture* previous = beginCleared(cache.texture);
        Affine2 shift{1, 0, 0, 1, cache.offsetX, cache.offsetY};
        for (auto& p : parts) p.item.toPixels = shift * p.item.toPixels;
        // Read before the parts are drawn, so an arrival counted during the drawing still shows as
        // new next time.
        cache.arrivalsSeen = textures_.arrivals();
        cache.waiting = drawParts(*g, parts);
        SDL_SetRenderTarget(renderer_, previous);
    }
    if (cache.waiting) context_.drawAgain();  // a stand-in waits for its final picture
    ++stats_.groupsDrawn;
    // The texture's texels back in the root's local space, then placed by the root.
    float r = cache.resolution;
    // The root's origin lies at texel (offsetX, offsetY), and y turns back up. With r = 2, offset
    // (6, 10) and an 18 by 14 texture, the quad spans x -3 to 6 and y -2 to 5.
    Rect quad{-cache.offsetX / r, -(cache.height - cache.offsetY) / r, (cache.width - cache.offsetX) / r,
              cache.offsetY / r};
    // Compared exactly, so any change of placement counts as movement. The tint is not compared:
    // the posed copy takes it when it is put on screen.
    bool still = m.a == cache.lastPlacement.a && m.b == cache.lastPlacement.b && m.c == cache.lastPlacement.c &&
                 m.d == cache.lastPlacement.d && m.tx == cache.lastPlacement.tx && m.ty == cache.lastPlacement.ty;
    cache.lastPlacement = m;
    // Physics moves the wheel 50 times a second and frames come faster, so a turning wheel can
    // keep its placement for a frame or two; only a third unchanged frame counts as still,
    // else the costly smooth copy would be made for one frame and thrown away.
    cache.stillFrames = still ? cache.stillFrames + 1 : 0;
    // (Nor while stand-ins wait for their pictures: the copy would be made again when they come.)
    if (still && !cache.waiting && (cache.posedValid || cache.stillFrames >= StillFramesBeforeSmoothing)) {
        drawPosed(cache, m, quad, item.tint);
        return;
    }
    if (!still) cache.posedValid = false;
    context_.drawAgain();  // drawn unsmoothed: a later frame at this placement makes the smooth copy
    // drawPosed() leaves this texture on linear filtering, so the mode is set back for each
    // unsmoothed draw.
    SDL_SetTextureScaleMode(cache.texture, SDL_ScaleModeNearest);
    TextureInfo tex{cache.texture, cache.width, cache.height};
    context_.texturedQuad(tex, m, quad, item.tint);
}

// Takes the parts from texel space to the screen in place, so the list cannot be used again for a
// texture. The group's tint goes into each part, as there is no texture to carry it.
void Renderer::drawPartsDirectly(const CachedGroup& g, std::vector<WorldItem>& parts, const Affine2& toPixels,
                                 Color tint) {
    for (auto& p : parts) {
        p.item.toPixels = toPixels * p.item.toPixels;
        p.item.tint = DrawContext::multiply(p.item.tint, tint);
    }
    if (drawParts(g, parts)) context_.drawAgain();  // a stand-in waits for its picture
}

bool Renderer::drawParts(const CachedGroup& g, std::vector<WorldItem>& parts) {
    std::stable_sort(parts.begin(), parts.end(), [](const WorldItem& a, const WorldItem& b) { return a.order < b.order; });
    // New pictures of the parts (a wheel's crests) are painted together, on several threads.
    for (auto& p : parts) p.drawable->wantPictures(context_, p.item);
    const bool late = g.picturesLateFor(textures_.wantedCount());
    if (late)
        textures_.paintWantedLater();
    else
        textures_.paintWanted();
    const std::uint64_t standIns = textures_.standIns();
    textures_.setStandIns(late);
    for (auto& p : parts) p.drawable->draw(context_, p.item);
    textures_.setStandIns(false);
    return textures_.standIns() != standIns;
}

// Makes `target` the render target, wipes it to full transparency and returns the one before. The
// caller must set that one back, or the rest of the frame would go into the texture.
SDL_Texture* Renderer::beginCleared(SDL_Texture* target) {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    return previous;
}

// Keeps a copy of the group already turned and scaled for its place on screen. The costly
// filtering is done once; later frames copy pixel for pixel.
void Renderer::drawPosed(GroupCache& cache, const Affine2& m, const Rect& quad, Color tint) {
    if (!cache.posedValid) {
        ++stats_.groupsSmoothed;
        const Rect box = m.bounds(quad);
        const float x0 = box.x0, y0 = box.y0, x1 = box.x1, y1 = box.y1;
        // Whole pixels with one spare on each side: a box from 10.3 to 20.6 starts at 9 and ends
        // at 22, so it is 13 wide.
        int px = static_cast<int>(std::floor(x0)) - 1, py = static_cast<int>(std::floor(y0)) - 1;
        int pw = static_cast<int>(std::ceil(x1)) + 1 - px, ph = static_cast<int>(std::ceil(y1)) + 1 - py;
        if (pw > MaxGroupTexture || ph > MaxGroupTexture || pw <= 0 || ph <= 0) return;
        if (!cache.posed || cache.posedW != pw || cache.posedH != ph) {
            if (cache.posed) SDL_DestroyTexture(cache.posed);
            cache.posed = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pw, ph);
            if (!cache.posed) return;
            SDL_SetTextureBlendMode(cache.posed, SDL_BLENDMODE_BLEND);
            cache.posedW = pw;
            cache.posedH = ph;
        }
        cache.posedX = px;
        cache.posedY = py;
        SDL_Texture* previous = beginCleared(cache.posed);
        // Copied, not blended, so the posed picture keeps the group's own transparency.
        SDL_SetTextureScaleMode(cache.texture, SDL_ScaleModeLinear);
        TextureInfo tex{cache.texture, cache.width, cache.height, 0, false, true};
        // Moves screen pixel (px, py) to the copy's corner.
        Affine2 shift{1, 0, 0, 1, static_cast<float>(-px), static_cast<float>(-py)};
        context_.texturedQuad(tex, shift * m, quad, Color::white());
        SDL_SetRenderTarget(renderer_, previous);
        cache.posedValid = true;
    }
    // Set on each call, because the copy was made with white and the tint may change while the
    // group stands still.
    SDL_SetTextureColorMod(cache.posed, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(cache.posed, tint.a);
    SDL_Rect dst{cache.posedX, cache.posedY, cache.posedW, cache.posedH};
    SDL_RenderCopy(renderer_, cache.posed, nullptr, &dst);
}

// Serves both passes, so the signature covers the same objects that are painted. With paint false
// it mixes into h and notes animation; with paint true it draws and leaves h alone. An object
// comes before its children, so they are painted over it.
void Renderer::walkUi(const SceneObject& o, const UiFrame& f, bool paint, std::uint64_t& h) {
    DrawItem item{ScreenSpace::toPixels(f), f.rect, f.tint};
    for (auto& comp : o.components()) {
        if (auto* d = dynamic_cast<const Drawable*>(comp.get())) {
            if (paint) {
                d->draw(context_, item);
                ++stats_.uiDrawables;
            } else {
                h = mix(mixItem(mix(h, reinterpret_cast<std::uintptr_t>(d)), item), d->drawnVersion());
                animating_ = animating_ || d->animating();
            }
        }
    }
    const UIRect* r = o.get<UIRect>();
    bool clip = r && r->clipsChildren();
    // All four corners are needed, since after a rotation any of them can be the outermost.
    auto pixelBox = [](const Affine2& m, const Rect& local) {
        Vec2 a = m.apply({local.x0, local.y0}), b = m.apply({local.x1, local.y0});
        Vec2 c = m.apply({local.x1, local.y1}), d = m.apply({local.x0, local.y1});
        return Rect{std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}),
                    std::max({a.x, b.x, c.x, d.x}), std::max({a.y, b.y, c.y, d.y})};
    };
    if (clip) {
        if (paint) context_.pushClip(item.toPixels, f.rect);
        Rect box = pixelBox(item.toPixels, f.rect);
        // The top of the stack is the part left by all the clips around it: 0 to 100 outside and
        // 50 to 150 inside leave 50 to 100.
        pixelClips_.push_back(pixelClips_.empty() ? box : pixelClips_.back().intersected(box));
    }
    for (const SceneObject* c : o.children()) {
        if (!c->shownInHierarchy() || c->removalPending()) continue;
        UiFrame cf = ScreenSpace::childFrame(f, *c);
        if (cf.hidden) continue;
        // A child whose box lies wholly outside the clip is left out with its subtree, in both
        // passes, so a change there causes no redraw. Boxes that only touch the edge are kept. An
        // empty rectangle says nothing about where its children are, so such a child is still
        // walked.
        if (!pixelClips_.empty() && !cf.rect.empty()) {
            Rect box = pixelBox(ScreenSpace::toPixels(cf), cf.rect);
            const Rect& in = pixelClips_.back();
            if (box.x1 < in.x0 || box.x0 > in.x1 || box.y1 < in.y0 || box.y0 > in.y1) continue;
        }
        walkUi(*c, cf, paint, h);
    }
    // Must mirror the push above: pixelClips_ in both passes, the context's clip only when
    // painting, or the siblings that follow would be cut by this object's clip.
    if (clip) {
        if (paint) context_.popClip();
        pixelClips_.pop_back();
    }
}

}  // namespace rz
