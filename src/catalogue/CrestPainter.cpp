/*
 * Paints club crests and league badges from colours, initials and a name. The crest and badge
 * painters first derive a palette whose neighbouring colours stay distinguishable, then hand
 * Supersampler a function that gives the colour at any point of the unit square, with v running
 * downwards. Only when that picture is finished does stamp blend the initials into its pixels. For
 * crests a hash of the name picks the field pattern, so the same inputs give the same picture.
 * initialsOf works on text alone and shares nothing with the painters.
 */
#include "catalogue/CrestPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "catalogue/BaseLetters.h"
#include "catalogue/Supersampler.h"
#include "platform/text/FontFace.h"
#include "platform/text/TextRaster.h"

namespace rz {

namespace {

constexpr int Samples = 4;  // per axis and pixel

using RGBA = Supersampler::Sample;

RGBA rgba(Color c) { return RGBA::of(c); }

// Brightness on the 0 to 255 scale of the channels; green counts most and alpha is ignored. The
// thresholds 140 and 110 below are on this scale.
float luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

float distance(Color a, Color b) {
    const float dr = float(a.r) - float(b.r), dg = float(a.g) - float(b.g), db = float(a.b) - float(b.b);
    return std::sqrt(dr * dr + dg * dg + db * db);
}

// Scales each channel, rounded and clamped to a byte, and keeps alpha: at 0.55 a channel of 200
// becomes 110.
Color shade(Color c, float f) {
    auto ch = [f](std::uint8_t v) {
        return static_cast<std::uint8_t>(std::clamp(std::lround(float(v) * f), 0L, 255L));
    };
    return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

Color contrastOf(Color c) { return luminance(c) > 140.0f ? Color{20, 20, 28} : Color{255, 255, 255}; }

// A colour clearly different from `against`: `want` if it is, else a shade that is.
Color distinctFrom(Color want, Color against) {
    // Two whites have distance 0, so the first is replaced by 0.45 of the other, a grey of 115.
    // Against a dark colour a near-white is used instead, since darkening black would give black
    // again.
    if (distance(want, against) > 60.0f) return want;
    return luminance(against) > 110.0f ? shade(against, 0.45f) : Color{240, 240, 240};
}

std::uint32_t hashOf(std::string_view s) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    // Read as unsigned char so that bytes above 127 in accented names hash alike whether plain
    // char is signed or not. The multiplication wraps at 32 bits, as the hash needs.
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// Shield of half-width 0.38 centred at u = 0.5: straight sides from the top (v = 0.06) to
// v = 0.50, then curving in to the point at v = 0.95. `inset` shrinks it evenly.
bool inShield(float u, float v, float inset) {
    // With the rim's inset of 0.035 the top moves to 0.095, the bottom to 0.901 and the half-width
    // to 0.345.
    const float top = 0.06f + inset, bottom = 0.95f - inset * 1.4f, shoulder = 0.50f;
    if (v < top || v > bottom) return false;
    float half = 0.38f - inset;
    if (v > shoulder) {
        // t runs from 0 at the shoulder to 1 at the point, where the half-width reaches 0. The max
        // keeps rounding from handing pow a negative base, which would give NaN.
        const float t = (v - shoulder) / (bottom - shoulder);
        half *= std::pow(std::max(0.0f, 1.0f - t * t), 0.75f);
    }
    // Rounded top corners.
    const float r = 0.06f;
    // Distance from the centre line, so one test serves the left and right corners alike.
    const float dx = std::fabs(u - 0.5f);
    if (v < top + r && dx > half - r) {
        const float cx = half - r, cy = top + r;
        const float ex = dx - cx, ey = v - cy;
        return ex * ex + ey * ey <= r * r;
    }
    return dx <= half;
}

// Lays the ink of `initials` (DejaVu Sans Bold at the largest size that fits the box of
// boxW x boxH pixels) centred at (cx, cy) onto `img` in `colour`.
void stamp(Image& img, const std::string& initials, Color colour, float cx, float cy, float boxW, float boxH) {
    if (initials.empty()) return;
    const Image ink = TextRaster::fitted(initials, FontFace::Bold, static_cast<int>(boxW), static_cast<int>(boxH));
    if (ink.empty()) return;
    // Centres the ink actually returned, not the box, because the fitted text may be smaller than
    // the box.
    const int left = static_cast<int>(std::lround(cx - float(ink.width) / 2.0f));
    const int top = static_cast<int>(std::lround(cy - float(ink.height) / 2.0f));
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x) {
            const int px = left + x, py = top + y;
            if (px < 0 || py < 0 || px >= img.width || py >= img.height) continue;
            const float a = float(ink.at(x, y).a) / 255.0f;
            if (a <= 0) continue;
            const Color under = img.at(px, py);
            auto mixed = [a](std::uint8_t from, std::uint8_t to) {
                return static_cast<std::uint8_t>(std::lround(float(from) + (float(to) - float(from)) * a));
            };
            // Keeps the alpha underneath, so ink that reaches past the shield or disc cannot widen
            // its outline.
            img.set(px, py, {mixed(under.r, colour.r), mixed(under.g, colour.g), mixed(under.b, colour.b), under.a});
        }
}

}  // namespace

Image CrestPainter::paintCrest(const std::vector<Color>& colours, const std::string& initials, std::string_view name,
                               int size) {
    const Color main = colours.empty() ? Color{90, 90, 100} : colours[0];
    const Color second = distinctFrom(colours.size() > 1 ? colours[1] : contrastOf(main), main);
    const Color third = colours.size() > 2 ? colours[2] : shade(main, 0.55f);
    // Shares its source with the third colour but must stand out from the main one: for a club
    // with only black, the halved shade is black too and becomes near-white.
    const Color rim = distinctFrom(colours.size() > 2 ? colours[2] : shade(main, 0.5f), main);

    const std::uint32_t h = hashOf(name);
    // The pattern comes from the lowest three bits, stripes and mirroring from higher ones. Any
    // change to the hash or these formulas gives existing clubs different crests.
    const int pattern = static_cast<int>(h % 8u);
    const int stripes = 3 + static_cast<int>((h >> 8) % 3u) * 2;  // 3, 5 or 7
    const bool mirrored = ((h >> 12) & 1u) != 0;

    // The initials sit on a plate across the shield, large enough to read where a crest is
    // drawn small (on the wheel's slices): the plate takes the second colour on plain fields
    // and the main colour on patterned ones, so the letters always stand on one even colour.
    const Color plate = (pattern == 0) ? second : main;
    const Color plateEdge = distinctFrom(pattern == 0 ? main : second, plate);
    const Color ink = contrastOf(plate);
    const float plateTop = 0.30f, plateBottom = 0.66f, edge = 0.03f;

    // The first match wins: outside, rim, plate, plate edge, then pattern. The rim therefore runs
    // over the ends of the plate, and the edge test, which spans 0.27 to 0.69, colours only the
    // strips above and below the plate.
    Image img = Supersampler::paint(size, size, Samples, [&](float u, float v) -> RGBA {
        if (!inShield(u, v, 0.0f)) return {};
        if (!inShield(u, v, 0.035f)) return rgba(rim);
        if (v >= plateTop && v <= plateBottom) return rgba(plate);
        if (v >= plateTop - edge && v <= plateBottom + edge) return rgba(plateEdge);
        // Mirroring shows on halves, sash and quarters. Stripes are odd in number and so
        // symmetric, and the chevron uses u directly.
        const float pu = mirrored ? 1.0f - u : u;
        bool useSecond = false;
        bool useThird = false;
        switch (pattern) {
            case 0: break;                                                    // plain
            case 1: useSecond = pu > 0.5f; break;                             // halves
            case 2: useSecond = (int(pu * float(stripes)) % 2) == 1; break;   // stripes
            case 3: useSecond = v > 0.72f && v < 0.84f; break;                // band below the plate
            case 4: useSecond = std::fabs(pu - v) < 0.14f; break;             // sash
            case 5: {                                                         // chevron
                // The chevron peaks on the centre line, at v 0.62 to 0.74, of which the plate and
                // its edge hide the part down to 0.69. At u = 0.8 the band has dropped to 0.80 to
                // 0.92.
                const float c = v - 0.62f - std::fabs(u - 0.5f) * 0.6f;
                useSecond = c > 0.0f && c < 0.12f;
                break;
            }
            // Second colour in two diagonally opposite quarters; the seam at 0.47 lies behind the
            // plate.
            case 6: useSecond = (pu > 0.5f) != (v > 0.47f); break;            // quarters
            default: useSecond = v > 0.47f; useThird = v < 0.16f; break;      // halves across, chief
        }
        if (useThird) return rgba(third);
        return rgba(useSecond ? second : main);
    });
    const float px = float(size);
    // The box is centred on the plate at v = 0.48. At size 128 it is 89 by 35 pixels after
    // truncation, which leaves a margin inside the plate's height.
    stamp(img, initials, ink, 0.5f * px, (plateTop + plateBottom) / 2.0f * px, 0.70f * px,
          (plateBottom - plateTop) * 0.78f * px);
    return img;
}

Image CrestPainter::paintLeagueBadge(const std::vector<Color>& colours, const std::string& initials, int size) {
    const Color main = colours.empty() ? Color{40, 60, 120} : colours[0];
    const Color ring = distinctFrom(colours.size() > 1 ? colours[1] : contrastOf(main), main);
    const Color ink = contrastOf(main);
    Image img = Supersampler::paint(size, size, Samples, [&](float u, float v) -> RGBA {
        const float du = u - 0.5f, dv = v - 0.5f;
        // Compared with squared radii, which saves a square root per sample. The tests go from the
        // outside in, giving a broad ring, a gap in the main colour, a thin ring and the inner
        // disc.
        const float d2 = du * du + dv * dv;
        if (d2 > 0.47f * 0.47f) return {};
        if (d2 > 0.41f * 0.41f) return rgba(ring);
        if (d2 > 0.38f * 0.38f) return rgba(main);
        if (d2 > 0.36f * 0.36f) return rgba(ring);
        return rgba(main);
    });
    const float px = float(size);
    stamp(img, initials, ink, 0.5f * px, 0.5f * px, 0.58f * px, 0.34f * px);
    return img;
}

std::string CrestPainter::initialsOf(std::string_view name) {
    static const std::array<std::string_view, 40> skip = {
        "FC", "CF", "AC", "AFC", "SC", "CD", "RC", "RCD", "CA", "CLUB", "DE", "DA", "DO", "DEL", "LA", "LE",
        "THE", "Y", "OF", "AND", "SV", "VFL", "VFB", "TSG", "FSV", "SSC", "AS", "SL", "SK", "UD", "OGC", "LOSC",
        "BSC", "GNK", "FK", "SE", "EC", "CR", "F.C.", "C.F."};
    std::vector<std::string> words;
    std::string cur;
    // Skips empty words, so doubled or leading separators do no harm.
    auto flush = [&] {
        if (!cur.empty()) words.push_back(cur);
        cur.clear();
    };
    for (char c : name) {
        if (c == ' ' || c == '-') flush();
        else cur.push_back(c);
    }
    // The last word has no separator after it and would be lost without this call.
    flush();
    std::vector<std::string> kept;
    for (const auto& w : words) {
        std::string upper = BaseLetters::of(w);
        std::string raw;
        // Upper-cases ASCII only and keeps the dots, so that "F.C." can match its entry in the
        // skip list.
        for (char c : w) raw.push_back(static_cast<char>((c >= 'a' && c <= 'z') ? c - 32 : c));
        const bool isPrefix = std::find(skip.begin(), skip.end(), std::string_view(raw)) != skip.end();
        const bool isNumber = !upper.empty() && upper[0] >= '0' && upper[0] <= '9';
        if (!isPrefix && !isNumber && !upper.empty()) kept.push_back(upper);
    }
    // A name made up only of prefixes and numbers would end with no initials, so here all its
    // words count again.
    if (kept.empty())
        for (const auto& w : words)
            if (auto u = BaseLetters::of(w); !u.empty()) kept.push_back(u);
    if (kept.empty()) return "";
    // Cuts by bytes, as does the loop below, so it relies on BaseLetters::of giving one byte per
    // letter. A word shorter than three is returned whole.
    if (kept.size() == 1) return kept[0].substr(0, 3);
    std::string out;
    // The hyphen splits words too, so "Paris Saint-Germain" gives PSG. Words after the third are
    // ignored.
    for (std::size_t i = 0; i < kept.size() && out.size() < 3; ++i) out.push_back(kept[i][0]);
    return out;
}

}  // namespace rz
