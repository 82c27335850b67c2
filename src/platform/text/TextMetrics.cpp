#include "platform/text/TextMetrics.h"

#include <mutex>

#include "platform/text/FontLibrary.h"

namespace rz {

namespace {
constexpr int MeasurePixels = 128;

std::mutex& metricsLock() {
    static std::mutex lock;
    return lock;
}

FontLibrary& metricsFonts() {
    static FontLibrary library;
    return library;
}
}  // namespace

float TextMetrics::lineWidthEm(const std::string& utf8, FontFace face) {
    if (utf8.empty()) return 0;
    std::lock_guard<std::mutex> held(metricsLock());
    return static_cast<float>(metricsFonts().lineWidth(face, MeasurePixels, utf8)) / MeasurePixels;
}

}  // namespace rz
