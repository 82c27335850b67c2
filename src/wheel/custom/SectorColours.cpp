/*
 * Compares the mesh's sub-mesh count with the last one coloured and fetches a new palette only
 * when the two differ.
 */
#include "wheel/custom/SectorColours.h"

#include "platform/draw/MeshDisplay.h"
#include "platform/draw/MeshHolder.h"
#include "platform/core/SceneObject.h"
#include "wheel/custom/SectorPalette.h"

namespace rz {

void SectorColours::onFrame() {
    const MeshHolder* mesh = object().get<MeshHolder>();
    MeshDisplay* display = object().get<MeshDisplay>();
    if (!mesh || !display) return;
    const int n = mesh->subMeshCount();
    // coloured_ starts at -1, so even a count of 0 gets a first pass.
    if (n == coloured_) return;
    display->setColors(SectorPalette::colours(n));
    coloured_ = n;
}

}  // namespace rz
