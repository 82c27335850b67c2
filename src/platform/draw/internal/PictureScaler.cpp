#include "platform/draw/internal/PictureScaler.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace rz {

namespace {
// One axis: target pixel i covers source [i * n / m, (i + 1) * n / m). Measured in units of
// 1/m texel, it is [i * n, (i + 1) * n) and texel s is [s * m, (s + 1) * m), so every overlap
// is a whole number of units and a target pixel's weights add up to n.
struct Span {
    int first = 0;                  // the first source texel it covers
    std::vector<std::uint32_t> w;   // the weights of that texel and the ones after it
};

std::vector<Span> spans(int n, int m) {
    std::vector<Span> out(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i) {
        const std::int64_t lo = static_cast<std::int64_t>(i) * n, hi = lo + n;
        Span& s = out[static_cast<std::size_t>(i)];
        s.first = static_cast<int>(lo / m);
        for (std::int64_t t = s.first; t * m < hi; ++t)
            s.w.push_back(static_cast<std::uint32_t>(std::min(hi, (t + 1) * m) - std::max(lo, t * m)));
    }
    return out;
}
}  // namespace

Image PictureScaler::scaleDown(const Image& src, int w, int h) {
    if (src.empty() || w <= 0 || h <= 0) return {};
    w = std::min(w, src.width);
    h = std::min(h, src.height);
    if (w == src.width && h == src.height) return src;
    const std::vector<Span> xs = spans(src.width, w), ys = spans(src.height, h);
    // Across first: for each source row and target column, the alpha-weighted colour sums and
    // the alpha sum (at most 255 * 255 * width, well inside 64 bits after the second pass).
    const std::size_t rowLen = static_cast<std::size_t>(w) * 4;
    std::vector<std::uint64_t> across(rowLen * static_cast<std::size_t>(src.height));
    for (int y = 0; y < src.height; ++y) {
        const std::uint8_t* row = &src.rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(src.width) * 4];
        std::uint64_t* out = &across[static_cast<std::size_t>(y) * rowLen];
        for (int x = 0; x < w; ++x, out += 4) {
            const Span& s = xs[static_cast<std::size_t>(x)];
            const std::uint8_t* p = row + static_cast<std::size_t>(s.first) * 4;
            std::uint64_t r = 0, g = 0, b = 0, a = 0;
            for (std::uint32_t wt : s.w) {
                const std::uint64_t aw = static_cast<std::uint64_t>(p[3]) * wt;
                r += p[0] * aw, g += p[1] * aw, b += p[2] * aw, a += aw;
                p += 4;
            }
            out[0] = r, out[1] = g, out[2] = b, out[3] = a;
        }
    }
    Image dst(w, h);
    const std::uint64_t area = static_cast<std::uint64_t>(src.width) * static_cast<std::uint64_t>(src.height);
    for (int y = 0; y < h; ++y) {
        const Span& s = ys[static_cast<std::size_t>(y)];
        for (int x = 0; x < w; ++x) {
            std::uint64_t r = 0, g = 0, b = 0, a = 0;
            const std::uint64_t* p = &across[static_cast<std::size_t>(s.first) * rowLen + static_cast<std::size_t>(x) * 4];
            for (std::uint32_t wt : s.w) {
                r += p[0] * wt, g += p[1] * wt, b += p[2] * wt, a += p[3] * wt;
                p += rowLen;
            }
            std::uint8_t* q = &dst.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4];
            if (a > 0) {
                q[0] = static_cast<std::uint8_t>((r + a / 2) / a);
                q[1] = static_cast<std::uint8_t>((g + a / 2) / a);
                q[2] = static_cast<std::uint8_t>((b + a / 2) / a);
            }
            q[3] = static_cast<std::uint8_t>((a + area / 2) / area);
        }
    }
    return dst;
}

}  // namespace rz
