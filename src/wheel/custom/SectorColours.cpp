#include "wheel/SectorColours.h"

#include "platform/MeshDisplay.h"
#include "platform/MeshHolder.h"
#include "platform/SceneObject.h"
#include "wheel/SectorPalette.h"

namespace rz {

void SectorColours::onFrame() {
    const MeshHolder* mesh = object().get<MeshHolder>();
    MeshDisplay* display = object().get<MeshDisplay>();
    if (!mesh || !display) return;
    const int n = mesh->subMeshCount();
    if (n == coloured_) return;
    display->setColors(SectorPalette::colours(n));
    coloured_ = n;
}

}  // namespace rz
