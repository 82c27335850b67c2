#include "catalogue/Supersampler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rz {

Image Supersampler::paint(int width, int height, int samples, const std::function<Sample(float, float)>& colourAt) {
    Image img(width, height);
    if (width <= 0 || height <= 0) return img;
    if (samples < 1) samples = 1;
    const float n = float(samples * samples);
    auto ch = [](float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v * 255.0f), 0L, 255L)); };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const float u = (float(x) + (float(sx) + 0.5f) / float(samples)) / float(width);
                    const float v = (float(y) + (float(sy) + 0.5f) / float(samples)) / float(height);
                    const Sample c = colourAt(u, v);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            if (a > 0) img.set(x, y, Color{ch(r / a), ch(g / a), ch(b / a), ch(a / n)});
        }
    }
    return img;
}

}  // namespace rz
