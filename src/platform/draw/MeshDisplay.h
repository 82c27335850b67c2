// A mesh display: draws the mesh of the mesh holder on the same object at the object's
// placement, sub-mesh i in colour i (the last colour for sub-meshes beyond the list).
// Triangles that name vertices the mesh does not have are skipped.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/draw/Drawable.h"

namespace rz {

class MeshDisplay : public Component, public Drawable {
public:
    MeshDisplay() = default;
    explicit MeshDisplay(std::vector<Color> colors, int drawOrder = 0) : colors_(std::move(colors)) { setDrawOrder(drawOrder); }

    const std::vector<Color>& colors() const { return colors_; }
    void setColors(std::vector<Color> c) { colors_ = std::move(c); touch(); }
    void setColor(int subMesh, Color c);

    void draw(DrawContext& ctx, const DrawItem& item) const override;
    Rect localBounds(DrawContext& ctx, const DrawItem& item) const override;
    std::uint64_t drawnVersion() const override;  // the mesh's version too
    void describe(nlohmann::json& out) const override;

private:
    struct Flat {
        std::vector<Vec2> points;   // local, three per triangle
        std::vector<Color> colors;
        std::uint64_t meshVersion = ~0ULL;
        std::uint64_t ownVersion = ~0ULL;
    };
    void flatten() const;
    std::vector<Color> colors_;
    mutable Flat flat_;
};

}  // namespace rz
