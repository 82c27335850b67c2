/*
 * Lays text out by repeated measuring: wrap and widestLine ask the FontLibrary for widths at a
 * given size, and fit runs them at trial sizes to find the largest that fits. dropLastCharacter
 * and printable work on the UTF-8 bytes alone and need no font. Without a font the widths and
 * heights are 0, so for limits of zero or more wrap adds no breaks and fit accepts the first size.
 */
#include "platform/text/internal/TextLayout.h"

#include <algorithm>
#include <sstream>

#include "platform/text/FontLibrary.h"

namespace rz {

std::string TextLayout::wrap(FontLibrary& fonts, FontFace face, int pixels, const std::string& utf8, float maxWidth) {
    std::string out;
    std::size_t start = 0;
    // Equality is allowed so that text ending in a line break still yields its empty last line.
    while (start <= utf8.size()) {
        std::size_t nl = utf8.find('\n', start);
        std::string para = utf8.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        std::string line;
        std::size_t i = 0;
        // Leading spaces belong to the first word, so indentation survives wrapping.
        while (i < para.size()) {
            std::size_t sp = para.find(' ', i);
            while (sp == i && sp != std::string::npos) sp = para.find(' ', sp + 1);
            std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
            i = sp == std::string::npos ? para.size() : sp + 1;
            std::string candidate = line.empty() ? word : line + " " + word;
            // The first word is taken without measuring, so a word wider than maxWidth neither
            // leaves an empty line before it nor stalls the loop.
            if (!line.empty() && fonts.lineWidth(face, pixels, candidate) > maxWidth) {
                out += line;
                out += '\n';
                line = word;
            } else {
                line = candidate;
            }
        }
        out += line;
        if (nl == std::string::npos) break;
        out += '\n';
        start = nl + 1;
    }
    return out;
}

int TextLayout::widestLine(FontLibrary& fonts, FontFace face, int pixels, const std::string& lines, int& lineCount) {
    int widest = 0;
    lineCount = 0;
    std::size_t start = 0;
    while (true) {
        std::size_t nl = lines.find('\n', start);
        std::string l = lines.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        widest = std::max(widest, fonts.lineWidth(face, pixels, l));
        // Counts pieces between breaks, so empty text is one line and "a\n" is two.
        ++lineCount;
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return widest;
}

int TextLayout::fit(FontLibrary& fonts, FontFace face, int pixels, int minPixels, const std::string& utf8,
                    bool wrapLines, float maxWidth, float maxHeight, std::string& laidOut) {
    auto fits = [&](int px, std::string& text) {
        text = wrapLines ? wrap(fonts, face, px, utf8, maxWidth) : utf8;
        int lines = 0;
        int w = widestLine(fonts, face, px, text, lines);
        return w <= maxWidth && lines * fonts.lineHeight(face, px) <= maxHeight;
    };
    // A minimum above the wanted size is lowered to it, but never below the library's own smallest
    // size.
    minPixels = std::max(FontLibrary::MinPixels, std::min(minPixels, pixels));
    std::string text;
    if (fits(pixels, text)) {
        laidOut = text;
        return pixels;
    }
    // Fitting is monotone in the size: binary search for the largest size that fits.
    int lo = minPixels, hi = pixels - 1, best = minPixels;
    std::string bestText;
    // The result is ignored: this seeds the layout for the minimum size, which is returned even
    // when the text overflows there.
    fits(minPixels, bestText);
    // With sizes 10 to 40 where 23 is the largest that fits, the probes after 40 and 10 are 24,
    // 16, 20, 22 and 23.
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        if (fits(mid, text)) {
            best = mid;
            // Later probes overwrite text, so the layout belonging to best is kept apart.
            bestText = text;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    laidOut = bestText;
    return best;
}

bool TextLayout::dropLastCharacter(std::string& utf8) {
    if (utf8.empty()) return false;
    // Steps back over continuation bytes (10xxxxxx) to the lead byte: for C3 A9 both bytes go.
    std::size_t i = utf8.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) --i;
    utf8.erase(i);
    return true;
}

std::string TextLayout::printable(const std::string& s) {
    std::string out;
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
        // one.
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            ++i;  // a stray byte
            continue;
        }
        bool ok = true;
        for (std::size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) ok = false;
        if (!ok) {
            // Skips the lead byte alone, so a readable character right after a broken sequence is
            // kept.
            ++i;
            continue;
        }
        if (len > 1 || (c >= 0x20 && c != 0x7F)) out.append(s, i, len);
        i += len;
    }
    return out;
}

}  // namespace rz
