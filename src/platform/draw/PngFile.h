// PNG pictures in memory: an Image written as the bytes of a PNG file, and such bytes (or a
// picture file on disk, PNG or SVG) read back as an Image. For pictures the app makes to hand
// to the user (the party board shared as a picture), and the one reader of picture files, the
// texture cache's decoder included; files written go through Files like any other.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Image.h"

namespace rz {

class PngFile {
public:
    // The PNG file of `image` (straight RGBA); empty when it cannot be encoded.
    static std::vector<unsigned char> encode(const Image& image);
    // The picture in `bytes`; false (out unchanged) when they are not a picture.
    static bool decode(const std::vector<unsigned char>& bytes, Image& out);
    // A picture file's picture; empty when it cannot be read.
    static Image load(const std::string& path);
    // A PNG file's width and height from its header, without decoding it; false when the file
    // is missing or not a PNG.
    static bool headerSize(const std::string& path, int& width, int& height);
};

}  // namespace rz
