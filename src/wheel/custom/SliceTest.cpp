#include "wheel/custom/SliceTest.h"

namespace rz {

std::int32_t SliceTest::border(std::int32_t k, std::int32_t count) { return 360 * k / count; }

bool SliceTest::underPointer(float g, std::int32_t i, std::int32_t count) {
    const double lo = static_cast<float>(border(i, count));
    const double hi = static_cast<float>(border(i + 1, count));
    double f = static_cast<double>(g) + lo;
    if (f >= 360) f -= 360;
    double e = static_cast<double>(g) + hi;
    if (e >= 360) e -= 360;
    if (f < 90 && e > 90) return true;
    if (e > 90 && 360 - f + e <= 180) return true;
    return count == 1;
}

}  // namespace rz
