/*
 * Draws the mesh held by the same object as flat-coloured triangles, one colour per sub-mesh.
 * flatten expands the indexed mesh into a cached list of local points and colours, which draw and
 * localBounds both call first. Placement and tint are applied at each draw, so moving or fading
 * the object does not rebuild the list.
 */
#include "platform/draw/MeshDisplay.h"

#include <SDL.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/draw/DrawContext.h"
#include "platform/draw/MeshHolder.h"
#include "platform/core/SceneObject.h"

namespace rz {

void MeshDisplay::setColor(int subMesh, Color c) {
    if (subMesh < 0) return;
    // Skipped sub-meshes become white: setting 2 on an empty list gives white, white, c.
    if (static_cast<std::size_t>(subMesh) >= colors_.size()) colors_.resize(static_cast<std::size_t>(subMesh) + 1, Color::white());
    colors_[static_cast<std::size_t>(subMesh)] = c;
    touch();
}

void MeshDisplay::flatten() const {
    const MeshHolder* mesh = object().get<MeshHolder>();
    std::uint64_t mv = mesh ? mesh->version() : 0;
    // Rebuilt after a mesh change or a touch(), which is why setColor has to call it.
    if (flat_.meshVersion == mv && flat_.ownVersion == version()) return;
    flat_.meshVersion = mv;
    flat_.ownVersion = version();
    flat_.points.clear();
    flat_.colors.clear();
    if (!mesh) return;
    const auto& v = mesh->vertices();
    int n = static_cast<int>(v.size());
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
        // Sub-meshes beyond the last colour set reuse that one.
        Color c = colors_.empty() ? Color::white()
                                  : colors_[std::min(static_cast<std::size_t>(s), colors_.size() - 1)];
        const auto& idx = mesh->triangles(s);
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            int a = idx[i], b = idx[i + 1], d = idx[i + 2];
            // A triangle naming a missing vertex is dropped whole, so points stay in threes.
            if (a < 0 || b < 0 || d < 0 || a >= n || b >= n || d >= n) continue;
            for (int k : {a, b, d}) {
                flat_.points.push_back(v[static_cast<std::size_t>(k)].xy());
                flat_.colors.push_back(c);
            }
        }
    }
}

void MeshDisplay::draw(DrawContext& ctx, const DrawItem& item) const {
    flatten();
    if (flat_.points.empty()) return;
    std::vector<SDL_Vertex> out(flat_.points.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        Vec2 p = item.toPixels.apply(flat_.points[i]);
        Color c = DrawContext::multiply(flat_.colors[i], item.tint);
        out[i] = {{p.x, p.y}, {c.r, c.g, c.b, c.a}, {0, 0}};
    }
    ctx.triangles(nullptr, out.data(), static_cast<int>(out.size()), nullptr, 0);
}

Rect MeshDisplay::localBounds(DrawContext& /*ctx*/, const DrawItem& /*item*/) const {
    flatten();
    if (flat_.points.empty()) return {};
    // Starts from the first point, as an empty start at the origin could stretch the bounds to
    // include it.
    Rect r{flat_.points[0].x, flat_.points[0].y, flat_.points[0].x, flat_.points[0].y};
    for (Vec2 p : flat_.points) r = r.united({p.x, p.y, p.x, p.y});
    return r;
}

std::uint64_t MeshDisplay::drawnVersion() const {
    const MeshHolder* mesh = object().get<MeshHolder>();
    // The + 1 tells a mesh at version 0 from no mesh.
    return version() * 0x9e3779b97f4a7c15ULL ^ (mesh ? mesh->version() + 1 : 0);
}

void MeshDisplay::describe(nlohmann::json& out) const {
    nlohmann::json cs = nlohmann::json::array();
    for (Color c : colors_) cs.push_back({c.r, c.g, c.b, c.a});
    out["subMeshColors"] = cs;
}

}  // namespace rz
