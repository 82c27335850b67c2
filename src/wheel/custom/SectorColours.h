// Colours the pie mesh's sectors: whenever the number of sub-meshes of the mesh on its
// object changes, the mesh display gets SectorPalette's colours for that many sectors.
// Created after WheelController so that a rebuild in any step of a frame is coloured before
// that frame is drawn.
#pragma once
#include "platform/core/Behaviour.h"

namespace rz {

class SectorColours : public Behaviour {
public:
    void onFrame() override;

private:
    int coloured_ = -1;
};

}  // namespace rz
