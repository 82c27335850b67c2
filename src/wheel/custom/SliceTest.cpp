#include "wheel/custom/SliceTest.h"

#include <cmath>

namespace rz {

double SliceTest::border(std::int32_t k, std::int32_t count) {
    return 360.0 * static_cast<double>(k) / static_cast<double>(count);
}

double SliceTest::middle(std::int32_t i, std::int32_t count) {
    return (static_cast<double>(i) + 0.5) * 360.0 / static_cast<double>(count);
}

float SliceTest::wheelAngle(float rotationZ) {
    float g = std::fmod(rotationZ, 360.0f);
    if (g < 0) g += 360.0f;
    return g;
}

std::int32_t SliceTest::sliceAt(float g, std::int32_t count) {
    if (count <= 0) return -1;
    // The pointer's direction in the wheel's frame; 90 - g is exact in double.
    double p = std::fmod(90.0 - static_cast<double>(g), 360.0);
    if (p < 0) p += 360.0;
    if (!(p < 360.0)) p = 0;  // NaN, or a remainder that rounded up to a whole turn
    auto i = static_cast<std::int32_t>(p * count / 360.0);
    // The estimate can be one off next to a border; the borders themselves decide.
    if (i >= count) i = count - 1;
    while (i > 0 && p < border(i, count)) --i;
    while (i + 1 < count && p >= border(i + 1, count)) ++i;
    return i;
}

bool SliceTest::underPointer(float g, std::int32_t i, std::int32_t count) { return sliceAt(g, count) == i; }

}  // namespace rz
