// The custom wheel's disc: a flat fan of mSlices thin triangles around the centre, grouped
// into one sub-mesh per datum (a sector per team), drawn into the mesh holder of its object.
// Sector 0 begins at mRotationAngle (90 degrees: straight up) and the sectors follow
// counter-clockwise, sector j of n starting exactly at j * 360 / n (angles in double precision).
// The triangle budget is 150 after Init; a wheel of more sectors than that gets one triangle per
// sector. Triangles left over collapse onto the start of sector 0. Bad data is refused with a
// line in the debug log and leaves the mesh as it was. Filled by PieChartMeshContrller.
#pragma once
#include <optional>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"

namespace rz {

class PieChartMesh : public Component {
public:
    using Data = std::optional<std::vector<float>>;  // empty optional: no data at all

    Data mData;
    int mSlices = 0;
    float mRotationAngle = 0;
    float mRadius = 0;
    std::vector<Color> mMaterials;  // kept, never applied: sector colours come from the display
    std::vector<Vec3> mVertices;
    std::vector<Vec3> mNormals;
    Vec3 mNormal{0, 0, -1};
    std::vector<Vec2> mUvs;
    std::vector<int> mTriangles;
    int _countSlice = 0;

    // The numeric arguments are not used: the disc is always 150 triangles from 90 degrees
    // with radius 0.3. Adds a mesh display to the object when it has none.
    void Init(Data data, int slices, float rotatioAngle, float radius, std::vector<Color> materials);
    void Init(Data data);
    void Draw(Data data, int countSlice);
    void Draw(int _countSlice1);
    void MeshClear();
};

}  // namespace rz
