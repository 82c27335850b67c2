#include "wheel/custom/SectorPalette.h"

namespace rz {

Color SectorPalette::colourOf(int i, int n) {
    constexpr int p = static_cast<int>(Colours.size());
    // The last of n slices meets the first; where the cycle would give both colour 0, the
    // last takes colour 2, which differs from the first and from its other neighbour (p - 1).
    if (n > 1 && i == n - 1 && i % p == 0) return Colours[2];
    return Colours[static_cast<std::size_t>(i % p)];
}

std::vector<Color> SectorPalette::colours(int n) {
    std::vector<Color> out;
    for (int i = 0; i < n; ++i) out.push_back(colourOf(i, n));
    return out;
}

}  // namespace rz
