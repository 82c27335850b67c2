// A PNG's size read from its header (how a file picture is laid out before it is decoded).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/draw/PngFile.h"
#include "support/TempDir.h"

using namespace rz;

namespace {
// The stream is a temporary, so the bytes are flushed and the file closed when the statement ends,
// before a reader opens the path. Empty input still creates a file of no length, which keeps
// "empty.png" a different case from the missing one.
void writeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}
}  // namespace

TEST(PngHeader, SizeComesFromTheHeaderAndAnythingElseIsRefused) {
    rztest::TempDir dir;
    const std::vector<unsigned char> png = PngFile::encode(Image(37, 5, Color{10, 20, 30, 255}));
    // The cases below slice up to begin() + 24, so a shorter encoding must stop the test here.
    ASSERT_GT(png.size(), 24u);
    std::vector<unsigned char> notPng = png;
    notPng[1] = 'J';
    std::vector<unsigned char> otherChunk = png;
    // Byte 12 is the first letter of the first chunk's type, so the signature stays whole and only
    // the IHDR check can refuse this one.
    otherChunk[12] = 'X';
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        bool ok;
    };
    const std::vector<Case> cases = {
        {"whole.png", png, true},
        {"header-only.png", {png.begin(), png.begin() + 24}, true},
        {"cut.png", {png.begin(), png.begin() + 23}, false},
        {"signature.png", notPng, false},
        {"no-ihdr.png", otherChunk, false},
        {"empty.png", {}, false},
    };
    for (const Case& c : cases) {
        writeFile(dir.file(c.name), c.bytes);
        // No picture has a size of -1, so a refusal that still wrote to w would show.
        int w = -1, h = -1;
        EXPECT_EQ(PngFile::headerSize(dir.file(c.name), w, h), c.ok) << c.name;
        if (c.ok) {
            EXPECT_EQ(w, 37) << c.name;
            EXPECT_EQ(h, 5) << c.name;
        } else {
            EXPECT_EQ(w, -1) << c.name;  // untouched
        }
    }
    int w = 0, h = 0;
    EXPECT_FALSE(PngFile::headerSize(dir.file("missing.png"), w, h));
}
