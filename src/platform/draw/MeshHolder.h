// A mesh holder: the mesh of its object, in the object's local space. Vertices, normals and
// texture coordinates, and triangles (vertex index triples) grouped into sub-meshes so that
// each group can be drawn in its own colour by a mesh display on the same object.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"

namespace rz {

class MeshHolder : public Component {
public:
    void clear();  // no vertices, no triangles, no sub-meshes
    void setVertices(std::vector<Vec3> v) { vertices_ = std::move(v); ++version_; }
    void setNormals(std::vector<Vec3> n) { normals_ = std::move(n); ++version_; }
    void setUVs(std::vector<Vec2> uv) { uvs_ = std::move(uv); ++version_; }
    void setSubMeshCount(int n);
    // Triangles of one sub-mesh (3 indices each); ignored for a sub-mesh that does not exist.
    void setTriangles(std::vector<int> indices, int subMesh);

    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<Vec3>& normals() const { return normals_; }
    const std::vector<Vec2>& uvs() const { return uvs_; }
    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    const std::vector<int>& triangles(int subMesh) const;
    std::uint64_t version() const { return version_; }

    void describe(nlohmann::json& out) const override;

private:
    std::vector<Vec3> vertices_, normals_;
    std::vector<Vec2> uvs_;
    std::vector<std::vector<int>> subMeshes_;
    std::uint64_t version_ = 0;
};

}  // namespace rz
