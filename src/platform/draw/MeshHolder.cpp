/*
 * Holds a mesh's vertex data and its triangle lists, one per sub-mesh. Each change that takes
 * effect raises the version, so a reader that kept an older number can tell its copy is stale.
 * Sub-meshes must be counted out before their triangles are set.
 */
#include "platform/draw/MeshHolder.h"

#include <nlohmann/json.hpp>

namespace rz {

void MeshHolder::clear() {
    vertices_.clear();
    normals_.clear();
    uvs_.clear();
    subMeshes_.clear();
    ++version_;
}

void MeshHolder::setSubMeshCount(int n) {
    subMeshes_.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    ++version_;
}

// An index out of range leaves the version alone.
void MeshHolder::setTriangles(std::vector<int> indices, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount()) return;
    subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(indices);
    ++version_;
}

// The shared empty list gives a bad index something lasting to refer to.
const std::vector<int>& MeshHolder::triangles(int subMesh) const {
    static const std::vector<int> none;
    if (subMesh < 0 || subMesh >= subMeshCount()) return none;
    return subMeshes_[static_cast<std::size_t>(subMesh)];
}

void MeshHolder::describe(nlohmann::json& out) const {
    out["vertexCount"] = vertices_.size();
    out["subMeshCount"] = subMeshes_.size();
}

}  // namespace rz
