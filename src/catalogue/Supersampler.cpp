#include "catalogue/Supersampler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

namespace rz {

Image Supersampler::paint(int width, int height, int samples, const std::function<Sample(float, float)>& colourAt) {
    Image img(width, height);
    if (width <= 0 || height <= 0) return img;
    if (samples < 1) samples = 1;
    const float n = float(samples * samples);
    auto ch = [](float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v * 255.0f), 0L, 255L)); };
    auto rows = [&](int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
        for (int x = 0; x < width; ++x) {
            auto at = [&](int sx, int sy) {
                const float u = (float(x) + (float(sx) + 0.5f) / float(samples)) / float(width);
                const float v = (float(y) + (float(sy) + 0.5f) / float(samples)) / float(height);
                return colourAt(u, v);
            };
            // Inside an even area (the four corner samples agree) one colour stands for the
            // pixel; only pixels on an edge pay for every sample. Features are wider than a
            // pixel in everything painted here, so no edge passes between the corners.
            const Sample c0 = at(0, 0);
            if (samples > 1) {
                const int last = samples - 1;
                const Sample c1 = at(last, 0), c2 = at(0, last), c3 = at(last, last);
                auto same = [&](const Sample& q) { return q.r == c0.r && q.g == c0.g && q.b == c0.b && q.a == c0.a; };
                if (same(c1) && same(c2) && same(c3)) {
                    if (c0.a > 0) img.set(x, y, Color{ch(c0.r), ch(c0.g), ch(c0.b), ch(c0.a)});
                    continue;
                }
            }
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const Sample c = at(sx, sy);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            if (a > 0) img.set(x, y, Color{ch(r / a), ch(g / a), ch(b / a), ch(a / n)});
        }
    }
    };
    // A large picture (a wheel's disc) is shared out in bands of rows, one per core; each
    // pixel depends on its own samples only, so the picture is the same.
    int bands = 1;
#ifndef __EMSCRIPTEN__
    if (static_cast<long>(width) * height >= LargePixels)
        bands = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
#endif
    bands = std::min(bands, height);
    std::vector<std::thread> helpers;
    for (int b = 1; b < bands; ++b) helpers.emplace_back(rows, height * b / bands, height * (b + 1) / bands);
    rows(0, height / bands);
    for (auto& t : helpers) t.join();
    return img;
}

}  // namespace rz
