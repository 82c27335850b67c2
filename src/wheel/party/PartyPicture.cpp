/*
 * Paints the shared picture of the party draw from the top down: the heading first, then for each
 * row its panel, its crest and its text, each blended over what is already there. paint() works
 * out the layout and hands the pixel work to the other methods. crestPicture() turns a sprite into
 * an image that fits a box, and over() blends that image or the text ink into the picture. The
 * methods keep no state between calls, so a result depends on the arguments and on what the sprite
 * library holds at that moment.
 */
#include "wheel/party/PartyPicture.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/PngFile.h"
#include "platform/draw/SpriteLibrary.h"
#include "platform/text/TextRaster.h"
#include "platform/ui/UiStyle.h"

namespace rz {

namespace {
// Layout in picture pixels. A crest of 110 in a row of 150 leaves 20 above and below it, so
// CrestSize has to stay under RowHeight for the crest to keep inside its panel.
constexpr int Margin = 40;
constexpr int TitleHeight = 170;
constexpr int RowGap = 18;
constexpr int CrestSize = 110;

// The text's ink at `pixels`, or smaller where it would be wider than `width`: every row of
// the picture in one size unless a name is too long for it.
Image inkFitting(const std::string& text, int width, int pixels) {
    // The first ink is made at the wanted size just to measure it. Only ink that is too wide is
    // made again, with the measured height passed on beside the width.
    Image ink = TextRaster::ink(text, FontFace::Bold, pixels);
    if (ink.width <= width) return ink;
    return TextRaster::fitted(text, FontFace::Bold, width, ink.height);
}

// Bilinear sample of `src` at (u, v) in its pixel units, straight alpha weighted.
Color sample(const Image& src, float u, float v) {
    // Pixel centres lie at half units, so u = 0.5 falls exactly on column 0. The clamp repeats the
    // border pixels for points outside the centres, and the neighbour is held to the last column
    // and row, so no read leaves the image.
    const float x = std::clamp(u - 0.5f, 0.0f, static_cast<float>(src.width - 1));
    const float y = std::clamp(v - 0.5f, 0.0f, static_cast<float>(src.height - 1));
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    const int x1 = std::min(x0 + 1, src.width - 1), y1 = std::min(y0 + 1, src.height - 1);
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    float r = 0, g = 0, b = 0, a = 0;
    auto add = [&](int px, int py, float w) {
        const Color c = src.at(px, py);
        // Colour counts in proportion to its alpha, otherwise the hidden colour of transparent
        // pixels would show as a fringe around the crest. The division by the summed alpha below
        // undoes the weighting.
        const float wa = w * c.a;
        r += c.r * wa, g += c.g * wa, b += c.b * wa, a += wa;
    };
    add(x0, y0, (1 - fx) * (1 - fy));
    add(x1, y0, fx * (1 - fy));
    add(x0, y1, (1 - fx) * fy);
    add(x1, y1, fx * fy);
    // With no alpha in the four neighbours there is no colour to recover, and the division below
    // would be by zero.
    if (a <= 0) return Color::clear();
    auto byte = [](float f) { return static_cast<std::uint8_t>(std::clamp(std::lround(f), 0L, 255L)); };
    return {byte(r / a), byte(g / a), byte(b / a), byte(a)};
}
}  // namespace

Image PartyPicture::crestPicture(const Sprite& crest, const SpriteLibrary& sprites, int w, int h) {
    const SpriteLibrary::Source* source = sprites.find(crest.key);
    if (!source || w <= 0 || h <= 0) return {};
    // painted at the size asked for, in its proportions
    auto paintedToFit = [&](const SpriteLibrary::SizedPainter& paint) {
        // The smaller ratio makes both sides fit: a 300 x 200 source in a 110 x 110 box gets k =
        // 0.367 and becomes 110 x 73. The max calls keep a zero size out of the division and a
        // very flat picture at least one pixel high.
        const float k = std::min(static_cast<float>(w) / static_cast<float>(std::max(1, source->width)),
                                 static_cast<float>(h) / static_cast<float>(std::max(1, source->height)));
        return paint(std::max(1, static_cast<int>(std::lround(source->width * k))),
                     std::max(1, static_cast<int>(std::lround(source->height * k))));
    };
    if (source->sized && !source->painter && source->file.empty()) return paintedToFit(source->sized);
    const Image full = source->file.empty() ? source->picture() : PngFile::load(source->file);
    if (full.empty() && source->standIn) return paintedToFit(source->standIn);  // its file has not come
    if (full.empty()) return {};
    const float k = std::min(static_cast<float>(w) / static_cast<float>(full.width),
                             static_cast<float>(h) / static_cast<float>(full.height));
    const int ow = std::max(1, static_cast<int>(std::lround(full.width * k)));
    const int oh = std::max(1, static_cast<int>(std::lround(full.height * k)));
    Image out(ow, oh);
    // Each output pixel averages a 3 x 3 grid of bilinear samples: enough for the 2 to 3 times
    // reduction a flag or crest picture needs here.
    for (int y = 0; y < oh; ++y)
        for (int x = 0; x < ow; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < 3; ++sy)
                for (int sx = 0; sx < 3; ++sx) {
                    // Dividing by k leads from the output back to the source. At k = 1/3, output
                    // pixel 0 samples the source at 0.5, 1.5 and 2.5, the centres of the three
                    // pixels it replaces.
                    const Color c = sample(full, (static_cast<float>(x) + (sx + 0.5f) / 3) / k,
                                           (static_cast<float>(y) + (sy + 0.5f) / 3) / k);
                    r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
                }
            if (a <= 0) continue;
            // Colour is divided by the summed alpha, but alpha by the nine samples. With three
            // opaque samples out of nine the sum is 765, so the pixel keeps its full colour at
            // alpha 85.
            out.set(x, y,
                    {static_cast<std::uint8_t>(r / a), static_cast<std::uint8_t>(g / a),
                     static_cast<std::uint8_t>(b / a), static_cast<std::uint8_t>(a / 9)});
        }
    return out;
}

// Parts of src that fall outside dst are skipped pixel by pixel, so x and y may be negative or
// reach past the edge.
void PartyPicture::over(Image& dst, const Image& src, int x, int y, Color tint) {
    for (int sy = 0; sy < src.height; ++sy) {
        const int dy = y + sy;
        if (dy < 0 || dy >= dst.height) continue;
        for (int sx = 0; sx < src.width; ++sx) {
            const int dx = x + sx;
            if (dx < 0 || dx >= dst.width) continue;
            const Color s = src.at(sx, sy);
            const float a = (s.a / 255.0f) * (tint.a / 255.0f);
            if (a <= 0) continue;
            const Color d = dst.at(dx, dy);
            auto mix = [a](float top, std::uint8_t under) {
                return static_cast<std::uint8_t>(std::lround(top * a + under * (1 - a)));
            };
            // The stored alpha takes in what dst already had: half cover over an opaque pixel
            // gives 0.5 + 1 * 0.5 = 1, so an opaque picture stays opaque.
            const float outA = a + (d.a / 255.0f) * (1 - a);
            dst.set(dx, dy,
                    {mix(s.r * tint.r / 255.0f, d.r), mix(s.g * tint.g / 255.0f, d.g), mix(s.b * tint.b / 255.0f, d.b),
                     static_cast<std::uint8_t>(std::lround(outA * 255))});
        }
    }
}

// Fills the rectangle with soft corners by measuring how far each pixel lies from the inner
// rectangle, which is inset by radius. std::clamp needs ordered bounds, so w and h must be at
// least 2 * radius + 1; the rows use 1000 x 150 with radius 28.
void PartyPicture::roundedRect(Image& dst, int x, int y, int w, int h, int radius, Color c) {
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            // distance outside the rounded corner, for the corner squares only
            const float cx = static_cast<float>(std::clamp(px, radius, w - 1 - radius));
            const float cy = static_cast<float>(std::clamp(py, radius, h - 1 - radius));
            const float d = std::hypot(static_cast<float>(px) - cx, static_cast<float>(py) - cy);
            // A soft edge one pixel wide: at radius 28 the cover is full up to a distance of 27.5,
            // half at 28 and nothing from 28.5 on.
            const float cover = std::clamp(static_cast<float>(radius) + 0.5f - d, 0.0f, 1.0f);
            if (cover <= 0 || x + px < 0 || y + py < 0 || x + px >= dst.width || y + py >= dst.height) continue;
            const float a = cover * (c.a / 255.0f);
            const Color under = dst.at(x + px, y + py);
            auto mix = [a](std::uint8_t top, std::uint8_t below) {
                return static_cast<std::uint8_t>(std::lround(top * a + below * (1 - a)));
            };
            dst.set(x + px, y + py,
                    {mix(c.r, under.r), mix(c.g, under.g), mix(c.b, under.b),
                     std::max(under.a, static_cast<std::uint8_t>(a * 255))});
        }
}

// The height grows with the rows: eight players need 170 + 8 * (150 + 18) + 40 = 1554 pixels. The
// gap is added after the last row too, so 58 pixels stay free below its panel.
Image PartyPicture::paint(const std::string& title, const std::vector<Row>& rows, const SpriteLibrary& sprites) {
    const int height = TitleHeight + static_cast<int>(rows.size()) * (RowHeight + RowGap) + Margin;
    Image out(Width, height, UiStyle::Background);
    const Image heading = inkFitting(title, Width - 2 * Margin, 64);
    over(out, heading, (Width - heading.width) / 2, (TitleHeight - heading.height) / 2, UiStyle::Accent);
    int y = TitleHeight;
    for (const Row& row : rows) {
        roundedRect(out, Margin, y, Width - 2 * Margin, RowHeight, 28, UiStyle::Panel);
        // The text starts at 210 whether or not the row has a crest, so the names line up and a
        // waiting player's row keeps the crest's place free. That leaves 1080 - 40 - 30 - 210 =
        // 800 pixels for the text.
        const int textLeft = Margin + 30 + CrestSize + 30;
        if (!row.crest.key.empty()) {
            const Image crest = crestPicture(row.crest, sprites, CrestSize, CrestSize);
            over(out, crest, Margin + 30 + (CrestSize - crest.width) / 2, y + (RowHeight - crest.height) / 2);
        }
        const Image text = inkFitting(row.text, Width - Margin - 30 - textLeft, 52);
        over(out, text, textLeft, y + (RowHeight - text.height) / 2, UiStyle::Text);
        y += RowHeight + RowGap;
    }
    return out;
}

}  // namespace rz
