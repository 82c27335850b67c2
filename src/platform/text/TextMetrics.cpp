/*
 * Divides a width measured at one fixed size by that size: 96 pixels at 128 gives 0.75 em.
 */
#include "platform/text/TextMetrics.h"

#include "platform/text/FontLibrary.h"

namespace rz {

namespace {
constexpr int MeasurePixels = 128;
}  // namespace

float TextMetrics::lineWidthEm(const std::string& utf8, FontFace face) {
    if (utf8.empty()) return 0;
    // Held through the measurement, because looking up a font can add to the shared map.
    std::lock_guard<std::mutex> held(FontLibrary::sharedLock());
    return static_cast<float>(FontLibrary::shared().lineWidth(face, MeasurePixels, utf8)) / MeasurePixels;
}

}  // namespace rz
