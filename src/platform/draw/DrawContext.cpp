/*
 * Turns quads, triangle lists and clip rectangles into SDL calls, taking a cheaper call where the
 * transform, the tint and the texture's flags allow it. Blend modes and tints live on shared SDL
 * objects and keep what the last call left, so each draw method sets those it needs. The clip
 * stack is the reference for SDL's clip: code here that changes the clip or the render target ends
 * with applyClip. Scaled copies made for the software renderer stay in a map between frames, and
 * endFrame must run once per frame for old ones to be dropped.
 */
#include "platform/draw/DrawContext.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/draw/TextureCache.h"

namespace rz {

namespace {
// Largest off-diagonal matrix entry that still counts as upright: across 1000 local units it
// shifts an edge by 0.1 pixel.
constexpr float Eps = 1e-4f;
SDL_Color sdl(Color c) { return {c.r, c.g, c.b, c.a}; }
}  // namespace

constexpr int MinPrescaledArea = 96 * 96;  // smaller copies scale cheaply enough
constexpr std::uint64_t PrescaledKeepFrames = 120;
constexpr int MinTiledTriangles = 32;  // fewer are drawn as they are
constexpr int TriangleTile = 32;  // smaller tiles cost more calls than they save

DrawContext::DrawContext(SDL_Renderer* renderer, TextureCache& textures) : renderer_(renderer), textures_(textures) {
    SDL_RendererInfo info;
    // A failed query counts as not software, which leaves both prescaling and tiling off.
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    composeSlices_ = software_;
}

DrawContext::~DrawContext() {
    // The copies belong to this context and were made by its renderer. Destroying a renderer frees
    // its textures, so the context has to go first.
    for (auto& [k, p] : prescaled_)
        if (p.texture) SDL_DestroyTexture(p.texture);
}

void DrawContext::endFrame() {
    ++frame_;
    for (auto it = prescaled_.begin(); it != prescaled_.end();) {
        // A copy last used at frame 10 survives while frame_ is at most 130 and is destroyed when
        // it reaches 131.
        if (frame_ - it->second.lastUsed > PrescaledKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = prescaled_.erase(it);
        } else {
            ++it;
        }
    }
}

SDL_Texture* DrawContext::prescaled(const TextureInfo& tex, const SDL_Rect& src, const SDL_Rect& whole,
                                    const SDL_Rect& shown) {
    // The key holds the shown part's offset within the whole copy, not its place on screen, so a
    // fully visible picture that moves without changing size finds its copy again. The tint is
    // left out because the copy is made untinted.
    std::uint64_t key = tex.id;
    for (int v : {src.x, src.y, src.w, src.h, whole.w, whole.h, shown.x - whole.x, shown.y - whole.y, shown.w, shown.h})
        key = key * 1000003ULL ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(v));
    auto it = prescaled_.find(key);
    if (it != prescaled_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, shown.w, shown.h);
    // Returning here, before the source's tint and blend mode are touched, lets the caller fall
    // back to drawing the source with the tint it has already set.
    if (!t) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, t);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // Texels must arrive with their alpha unchanged. Blended onto the cleared texture, a red of
    // 200 at alpha 128 would be stored as about 100, and drawing the copy would darken it a second
    // time.
    SDL_SetTextureBlendMode(tex.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(tex.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex.texture, 255);
    // the whole copy, placed so that its shown part lands on the new texture
    SDL_Rect d{whole.x - shown.x, whole.y - shown.y, whole.w, whole.h};
    SDL_RenderCopy(renderer_, tex.texture, &src, &d);
    SDL_SetTextureBlendMode(tex.texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, previous);
    // The clip in force before may not survive the change of target, so it is set again from the
    // stack.
    applyClip();
    prescaled_[key] = {t, frame_};
    return t;
}

FontLibrary& DrawContext::fonts() const { return textures_.fonts(); }

void DrawContext::texturedQuad(const TextureInfo& tex, const Affine2& toPixels, const Rect& quad, Color tint,
                               bool flipX, bool flipY) {
    texturedQuad(tex, Rect{0, 0, static_cast<float>(tex.width), static_cast<float>(tex.height)}, toPixels, quad, tint,
                 flipX, flipY);
}

void DrawContext::texturedQuad(const TextureInfo& tex, const Rect& src, const Affine2& m, const Rect& quad, Color tint,
                               bool flipX, bool flipY) {
    if (!tex.texture || tint.a == 0 || quad.empty() || src.empty()) return;
    SDL_SetTextureColorMod(tex.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(tex.texture, tint.a);
    // Copies take whole texels, so the source is rounded here; a source that rounds to no width or
    // height draws nothing, even where the triangle path could have used its fractions.
    SDL_Rect s{static_cast<int>(std::lround(src.x0)), static_cast<int>(std::lround(src.y0)),
               static_cast<int>(std::lround(src.width())), static_cast<int>(std::lround(src.height()))};
    if (s.w <= 0 || s.h <= 0) return;
    float det = m.a * m.d - m.b * m.c;
    // A placement squashed to a line or a point covers no area and gives no usable angle or flip.
    if (std::fabs(det) < 1e-9f) return;
    // The local y axis points up and pixels go down: an unmirrored placement has det < 0.
    bool mirrored = det > 0;
    bool axisAligned = std::fabs(m.b) < Eps && std::fabs(m.c) < Eps;
    // The dot product of the two axes, compared with a bound that grows with their lengths, so the
    // test for a right angle does not depend on the scale.
    bool orthogonal = std::fabs(m.a * m.c + m.b * m.d) < Eps * (std::fabs(m.a) + std::fabs(m.b)) * (std::fabs(m.c) + std::fabs(m.d)) + 1e-9f;
    SDL_BlendMode blend = tex.replace ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (axisAligned) {
        // p0 is where the picture's top left corner lands and p1 its bottom right. If p1 falls
        // left of or above p0, the transform itself mirrors that axis, and a requested flip on the
        // same axis cancels it out.
        Vec2 p0 = m.apply({quad.x0, quad.y1});
        Vec2 p1 = m.apply({quad.x1, quad.y0});
        bool fx = flipX != (p1.x < p0.x);
        bool fy = flipY != (p1.y < p0.y);
        SDL_FRect d{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
        int flip = (fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0);
        SDL_Texture* source = tex.texture;
        SDL_Rect* srcRect = &s;
        // Copies within half a pixel of the source size are drawn directly, as are those under
        // 9216 pixels: 100 x 100 qualifies, 90 x 100 does not. Textures with id 0 stay out because
        // the id is what tells the cached copies apart.
        if (software_ && tex.id != 0 && (std::fabs(d.w - s.w) > 0.5f || std::fabs(d.h - s.h) > 0.5f) &&
            d.w * d.h >= MinPrescaledArea) {
            int dw = static_cast<int>(std::lround(d.w)), dh = static_cast<int>(std::lround(d.h));
            SDL_Rect whole{static_cast<int>(std::round(d.x)), static_cast<int>(std::round(d.y)), dw, dh};
            // Only the part on the target is scaled (a background larger than the screen).
            SDL_Rect shown = whole;
            // A flip is applied when the finished copy is drawn, so cropping first would keep the
            // wrong end of the picture; flipped quads are therefore scaled whole. Unflipped, a
            // copy 740 wide at x = -100 on a target 540 wide keeps just the 540 pixels from x = 0.
            if (flip == 0) {
                SDL_Rect target{0, 0, 0, 0};
                if (SDL_Texture* t = SDL_GetRenderTarget(renderer_))
                    SDL_QueryTexture(t, nullptr, nullptr, &target.w, &target.h);
                else
                    SDL_GetRendererOutputSize(renderer_, &target.w, &target.h);
                if (target.w > 0 && target.h > 0 && !SDL_IntersectRect(&whole, &target, &shown)) return;
            }
            if (SDL_Texture* p = prescaled(tex, s, whole, shown)) {
                source = p;
                // The copy holds exactly the shown pixels, so it is drawn entire, at whole pixel
                // positions and at its own size, with no further scaling.
                srcRect = nullptr;
                d = {static_cast<float>(shown.x), static_cast<float>(shown.y), static_cast<float>(shown.w),
                     static_cast<float>(shown.h)};
                SDL_SetTextureColorMod(p, tint.r, tint.g, tint.b);
                SDL_SetTextureAlphaMod(p, tint.a);
            }
        }
        // With every texel opaque and no fading, blending would give the texel itself, so a plain
        // copy has the same result.
        if (tex.opaque && tint.a == 255) blend = SDL_BLENDMODE_NONE;
        SDL_SetTextureBlendMode(source, blend);
        if (flip == 0)
            SDL_RenderCopyF(renderer_, source, srcRect, &d);
        else
            SDL_RenderCopyExF(renderer_, source, srcRect, &d, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    SDL_SetTextureBlendMode(tex.texture, blend);
    if (orthogonal && rotated_ == RotatedQuads::RotatedCopy) {
        float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
        float w = quad.width() * sx, h = quad.height() * sy;
        Vec2 c = m.apply(quad.center());
        // SDL turns clockwise in degrees about the centre of the rectangle. Pixel y points down,
        // so the angle of the transformed x axis already has that sense: an x axis pointing
        // straight down the screen gives 90.
        double angle = std::atan2(m.b, m.a) * 180.0 / std::numbers::pi;
        // Any mirroring is expressed as a vertical flip, because the angle follows the x axis. A
        // placement mirrored in x thus becomes a half turn plus a vertical flip, which is the same
        // picture.
        bool fx = flipX, fy = flipY != mirrored;
        SDL_FRect d{c.x - w * 0.5f, c.y - h * 0.5f, w, h};
        int flip = (fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(renderer_, tex.texture, &s, &d, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    // Skewed quads, and rotated ones in Triangles mode, end here. The texture coordinates come
    // from the unrounded source, a flip swaps them, and the tint travels in the vertex colours.
    float u0 = src.x0 / static_cast<float>(tex.width), u1 = src.x1 / static_cast<float>(tex.width);
    float v0 = src.y0 / static_cast<float>(tex.height), v1 = src.y1 / static_cast<float>(tex.height);
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    SDL_Color col = sdl(tint);
    Vec2 tl = m.apply({quad.x0, quad.y1}), tr = m.apply({quad.x1, quad.y1});
    Vec2 br = m.apply({quad.x1, quad.y0}), bl = m.apply({quad.x0, quad.y0});
    SDL_Vertex v[4] = {{{tl.x, tl.y}, col, {u0, v0}}, {{tr.x, tr.y}, col, {u1, v0}},
                       {{br.x, br.y}, col, {u1, v1}}, {{bl.x, bl.y}, col, {u0, v1}}};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetTextureColorMod(tex.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex.texture, 255);
    SDL_RenderGeometry(renderer_, tex.texture, v, 4, idx, 6);
}

void DrawContext::pixelCopy(const TextureInfo& tex, int x, int y, Color tint) {
    if (!tex.texture || tint.a == 0 || tex.width <= 0 || tex.height <= 0) return;
    SDL_SetTextureColorMod(tex.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(tex.texture, tint.a);
    bool solid = tint.a == 255;
    SDL_SetTextureBlendMode(tex.texture, tex.opaque && solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    int ox0 = tex.opaqueX0, oy0 = tex.opaqueY0, ox1 = tex.opaqueX1, oy1 = tex.opaqueY1;
    // One copy is enough when the whole texture is opaque or no opaque rectangle is known. A
    // translucent tint also needs it, since then even opaque texels have to blend.
    if (tex.opaque || !solid || ox1 <= ox0 || oy1 <= oy0) {
        SDL_Rect d{x, y, tex.width, tex.height};
        SDL_RenderCopy(renderer_, tex.texture, nullptr, &d);
        return;
    }
    // Blending an opaque texel gives the texel: the known opaque rectangle is copied as it is
    // (much cheaper), the strips around it blended. Same pixels as one blended copy.
    auto copy = [&](int sx, int sy, int w, int h) {
        if (w <= 0 || h <= 0) return;
        SDL_Rect s{sx, sy, w, h}, d{x + sx, y + sy, w, h};
        SDL_RenderCopy(renderer_, tex.texture, &s, &d);
    };
    // For a 100 x 50 texture whose opaque part runs from (10, 5) to (90, 45), these are two 100 x
    // 5 strips, two 10 x 40 strips and an 80 x 40 middle. They must not overlap, or soft edges
    // would be blended twice.
    copy(0, 0, tex.width, oy0);
    copy(0, oy1, tex.width, tex.height - oy1);
    copy(0, oy0, ox0, oy1 - oy0);
    copy(ox1, oy0, tex.width - ox1, oy1 - oy0);
    SDL_SetTextureBlendMode(tex.texture, SDL_BLENDMODE_NONE);
    copy(ox0, oy0, ox1 - ox0, oy1 - oy0);
    SDL_SetTextureBlendMode(tex.texture, SDL_BLENDMODE_BLEND);
}

void DrawContext::solidQuad(const Affine2& m, const Rect& quad, Color color) {
    if (color.a == 0 || quad.empty()) return;
    // This mode serves both paths below, because SDL also uses the renderer's blend mode for
    // geometry without a texture.
    SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (std::fabs(m.b) < Eps && std::fabs(m.c) < Eps) {
        Vec2 p0 = m.apply({quad.x0, quad.y1});
        Vec2 p1 = m.apply({quad.x1, quad.y0});
        SDL_FRect d{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer_, &d);
        return;
    }
    SDL_Color col = sdl(color);
    Vec2 tl = m.apply({quad.x0, quad.y1}), tr = m.apply({quad.x1, quad.y1});
    Vec2 br = m.apply({quad.x1, quad.y0}), bl = m.apply({quad.x0, quad.y0});
    SDL_Vertex v[4] = {{{tl.x, tl.y}, col, {0, 0}}, {{tr.x, tr.y}, col, {0, 0}},
                       {{br.x, br.y}, col, {0, 0}}, {{bl.x, bl.y}, col, {0, 0}}};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
}

void DrawContext::triangles(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices,
                            int indexCount) {
    if (count <= 0 || (indices && indexCount <= 0)) return;
    // SDL refuses the whole call (and draws nothing) when a texel coordinate lies outside 0..1;
    // coordinates computed from a rectangle's edges miss it by a rounding step at some sizes.
    std::vector<SDL_Vertex> clamped;
    if (texture) {
        auto outside = [](const SDL_Vertex& q) {
            return q.tex_coord.x < 0 || q.tex_coord.x > 1 || q.tex_coord.y < 0 || q.tex_coord.y > 1;
        };
        if (std::any_of(vertices, vertices + count, outside)) {
            clamped.assign(vertices, vertices + count);
            for (SDL_Vertex& q : clamped) {
                q.tex_coord.x = std::clamp(q.tex_coord.x, 0.0f, 1.0f);
                q.tex_coord.y = std::clamp(q.tex_coord.y, 0.0f, 1.0f);
            }
            // From here on vertices points into clamped, which therefore has to outlive the
            // drawing call at the end.
            vertices = clamped.data();
        }
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    } else {
        // vertex colours blend by their alpha; opaque ones are copied, the cheaper way
        bool translucent = false;
        for (int i = 0; i < count && !translucent; ++i) translucent = vertices[i].color.a != 255;
        SDL_SetRenderDrawBlendMode(renderer_, translucent ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    }
    // At least 96 unindexed vertices are needed for tiling. When the tiled version declines, the
    // list goes out in the single call below. The blend mode must already be set, as
    // tiledTriangles does not set it.
    if (software_ && tiledTriangles_ && !texture && !indices && count >= MinTiledTriangles * 3 &&
        tiledTriangles(vertices, count))
        return;
    SDL_RenderGeometry(renderer_, texture, vertices, count, indices, indexCount);
}

bool DrawContext::tiledTriangles(const SDL_Vertex* v, int count) {
    // The software rasterizer visits every pixel of a triangle's bounding box; a fan of thin
    // slices (a pie of hundreds of sectors) has boxes far larger than the slices. Drawn tile
    // by tile, clipped to the tile, with only the triangles that reach into it (in their
    // order), each pixel gets the same triangles in the same order: the same picture.
    SDL_Rect view{};
    SDL_RenderGetViewport(renderer_, &view);
    int cx0 = 0, cy0 = 0, cx1 = view.w, cy1 = view.h;
    if (!clips_.empty()) {
        const PixelRect& p = clips_.back();
        cx0 = std::max(cx0, p.x), cy0 = std::max(cy0, p.y);
        cx1 = std::min(cx1, p.x + p.w), cy1 = std::min(cy1, p.y + p.h);
    }
    if (cx1 <= cx0 || cy1 <= cy0) return true;  // nothing shows
    // Rounded up so that a partial tile covers the remainder: 540 pixels give 17 columns, the last
    // one 28 wide.
    const int cols = (cx1 - cx0 + TriangleTile - 1) / TriangleTile;
    const int rows = (cy1 - cy0 + TriangleTile - 1) / TriangleTile;
    // Bounds the memory for the lists; 8192 x 8192 pixels, or 256 x 256 tiles, is still accepted.
    if (static_cast<long>(cols) * rows > 65536) return false;
    std::vector<std::vector<int>> tiles(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows));
    const int n = count / 3;
    for (int t = 0; t < n; ++t) {
        const SDL_FPoint a = v[3 * t].position, b = v[3 * t + 1].position, c = v[3 * t + 2].position;
        const float x0 = std::min({a.x, b.x, c.x}), x1 = std::max({a.x, b.x, c.x});
        const float y0 = std::min({a.y, b.y, c.y}), y1 = std::max({a.y, b.y, c.y});
        // a pixel's margin either way: the tiles only narrow what the rasterizer looks at
        const int tx0 = std::max(0, static_cast<int>(std::floor((x0 - 1 - cx0) / TriangleTile)));
        // Rounding down matters left of the area: a triangle ending 10 pixels before it gives -9 /
        // 32, which becomes -1 and leaves the loop empty, where cutting off the fraction would
        // give column 0.
        const int tx1 = std::min(cols - 1, static_cast<int>(std::floor((x1 + 1 - cx0) / TriangleTile)));
        const int ty0 = std::max(0, static_cast<int>(std::floor((y0 - 1 - cy0) / TriangleTile)));
        const int ty1 = std::min(rows - 1, static_cast<int>(std::floor((y1 + 1 - cy0) / TriangleTile)));
        // Twice the signed area. Multiplying each side test by it makes the inside positive for
        // either winding. A triangle of zero area has no inside, so it skips the test and goes to
        // every tile its box reaches.
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        const SDL_FPoint corner[3] = {a, b, c};
        for (int ty = ty0; ty <= ty1; ++ty) {
            for (int tx = tx0; tx <= tx1; ++tx) {
                // Left out only when the tile (grown by a pixel) lies wholly outside one edge.
                const float bx0 = static_cast<float>(cx0 + tx * TriangleTile) - 1, bx1 = bx0 + TriangleTile + 2;
                const float by0 = static_cast<float>(cy0 + ty * TriangleTile) - 1, by1 = by0 + TriangleTile + 2;
                bool outside = false;
                for (int e = 0; e < 3 && !outside && area != 0; ++e) {
                    const SDL_FPoint p = corner[e], q = corner[(e + 1) % 3];
                    auto side = [&](float x, float y) {
                        return ((q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x)) * area;
                    };
                    // This may keep a tile that the triangle misses, which costs time but changes
                    // no pixel, as the rasterizer still decides.
                    outside = side(bx0, by0) < 0 && side(bx1, by0) < 0 && side(bx0, by1) < 0 && side(bx1, by1) < 0;
                }
                if (!outside) tiles[static_cast<std::size_t>(ty) * cols + tx].push_back(t);
            }
        }
    }
    std::vector<SDL_Vertex> part;
    for (int ty = 0; ty < rows; ++ty) {
        for (int tx = 0; tx < cols; ++tx) {
            const std::vector<int>& list = tiles[static_cast<std::size_t>(ty) * cols + tx];
            if (list.empty()) continue;
            part.clear();
            for (int t : list) part.insert(part.end(), v + 3 * t, v + 3 * t + 3);
            const int x = cx0 + tx * TriangleTile, y = cy0 + ty * TriangleTile;
            // Tiles at the right and bottom are trimmed to the clip, since this rectangle replaces
            // it in SDL until applyClip below. Because tiles do not overlap, a translucent
            // triangle blends once per pixel.
            SDL_Rect r{x, y, std::min(TriangleTile, cx1 - x), std::min(TriangleTile, cy1 - y)};
            SDL_RenderSetClipRect(renderer_, &r);
            SDL_RenderGeometry(renderer_, nullptr, part.data(), static_cast<int>(part.size()), nullptr, 0);
        }
    }
    applyClip();
    return true;
}

void DrawContext::pushClip(const Affine2& m, const Rect& local) {
    const Rect box = m.bounds(local);
    const float x0 = box.x0, y0 = box.y0, x1 = box.x1, y1 = box.y1;
    int ix0 = static_cast<int>(std::lround(x0)), iy0 = static_cast<int>(std::lround(y0));
    int ix1 = static_cast<int>(std::lround(x1)), iy1 = static_cast<int>(std::lround(y1));
    if (!clips_.empty()) {
        const PixelRect& p = clips_.back();
        // Intersecting with the parent keeps a nested clip from widening it. Within 0..100, a
        // request for 80..150 leaves 80..100, and one for 120..150 gets width 0, which hides
        // everything until the matching popClip.
        ix0 = std::max(ix0, p.x); iy0 = std::max(iy0, p.y);
        ix1 = std::min(ix1, p.x + p.w); iy1 = std::min(iy1, p.y + p.h);
    }
    clips_.push_back({ix0, iy0, std::max(0, ix1 - ix0), std::max(0, iy1 - iy0)});
    applyClip();
}

void DrawContext::popClip() {
    // A pop on an empty stack is harmless and leaves drawing unclipped.
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void DrawContext::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const PixelRect& p = clips_.back();
    // An empty SDL clip rectangle means "no clip": keep one pixel off screen instead.
    SDL_Rect r = p.w > 0 && p.h > 0 ? SDL_Rect{p.x, p.y, p.w, p.h} : SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace rz
