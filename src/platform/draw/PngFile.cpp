/*
 * Moves pictures between Image and picture files through SDL_image. Encoding wraps the pixels in a
 * surface and saves it to a stream that grows a byte vector. Reading from memory and reading from
 * disk both end in fromSurface, which takes over the decoded surface and yields tightly packed
 * RGBA, or an empty Image when decoding failed. The header reader stands apart: it looks at the
 * first bytes of the file and decodes nothing.
 */
#include "platform/draw/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace rz {

namespace {

// An SDL stream that appends what is written to a byte vector (SDL has no growing memory one).
struct VectorStream {
    static Sint64 size(SDL_RWops*) { return -1; }
    static Sint64 seek(SDL_RWops*, Sint64, int) { return -1; }
    static size_t read(SDL_RWops*, void*, size_t, size_t) { return 0; }
    // SDL passes the length as count items of size bytes; returning count reports all of them
    // written.
    static size_t write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
        auto* out = static_cast<std::vector<unsigned char>*>(rw->hidden.unknown.data1);
        const auto* p = static_cast<const unsigned char*>(data);
        out->insert(out->end(), p, p + size * count);
        return count;
    }
    // Frees the stream alone; the byte vector belongs to encode, which returns it after the close.
    static int close(SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    }
};

// A decoded picture as RGBA. The decoder's RGBA rows are copied as they are and its RGB rows
// are given full alpha here; any other layout goes through SDL's conversion first.
Image fromSurface(SDL_Surface* s) {
    Image out;
    if (!s) return out;
    const Uint32 format = s->format->format;
    // Rows can be read directly only when no colour stands for transparency and the pixels need no
    // lock.
    const bool plain = !SDL_HasColorKey(s) && !SDL_MUSTLOCK(s);
    if (plain && format == SDL_PIXELFORMAT_RGB24) {
        out = Image(s->w, s->h);
        std::uint8_t* to = out.rgba.data();
        for (int y = 0; y < s->h; ++y) {
            const auto* from = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
            for (int x = 0; x < s->w; ++x, from += 3, to += 4) {
                to[0] = from[0];
                to[1] = from[1];
                to[2] = from[2];
                to[3] = 255;
            }
        }
        SDL_FreeSurface(s);
        return out;
    }
    // From here one surface is left to free: either s itself or its converted copy, s being
    // released as soon as the copy is tried.
    SDL_Surface* c = plain && format == SDL_PIXELFORMAT_RGBA32 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (c != s) SDL_FreeSurface(s);
    if (!c) return out;
    out = Image(c->w, c->h);
    // Copied row by row because a surface's pitch may be wider than its width times 4.
    for (int y = 0; y < c->h; ++y)
        std::memcpy(&out.rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(c->w) * 4],
                    static_cast<const std::uint8_t*>(c->pixels) + static_cast<std::ptrdiff_t>(y) * c->pitch,
                    static_cast<std::size_t>(c->w) * 4);
    SDL_FreeSurface(c);
    return out;
}

}  // namespace

std::vector<unsigned char> PngFile::encode(const Image& image) {
    std::vector<unsigned char> out;
    if (image.empty()) return out;
    std::vector<std::uint8_t> pixels = image.rgba;  // SDL wants a mutable buffer
    // The surface borrows this buffer without copying it, so pixels must outlive s.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image.width, image.height, 32, image.width * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) return out;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        SDL_FreeSurface(s);
        return out;
    }
    rw->size = VectorStream::size;
    rw->seek = VectorStream::seek;
    rw->read = VectorStream::read;
    rw->write = VectorStream::write;
    rw->close = VectorStream::close;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    const bool ok = IMG_SavePNG_RW(s, rw, 1) == 0;  // closes the stream
    SDL_FreeSurface(s);
    // A save that failed midway may have left some bytes; dropping them keeps empty as the one
    // sign of failure.
    if (!ok) out.clear();
    return out;
}

bool PngFile::decode(const std::vector<unsigned char>& bytes, Image& out) {
    if (bytes.empty()) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return false;
    // The stream is closed by the load, and the result goes to a local first so that a failure
    // leaves out untouched.
    Image read = fromSurface(IMG_Load_RW(rw, 1));
    if (read.empty()) return false;
    out = std::move(read);
    return true;
}

Image PngFile::load(const std::string& path) { return fromSurface(IMG_Load(path.c_str())); }

bool PngFile::headerSize(const std::string& path, int& width, int& height) {
    // The signature, then the IHDR chunk: its length, its name, width and height (big-endian).
    static constexpr unsigned char Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes reach just past the height: signature 0-7, chunk length 8-11, name 12-15, width
    // 16-19, height 20-23.
    unsigned char head[24] = {};
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    if (std::memcmp(head, Signature, sizeof Signature) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
    // Bytes 0, 0, 1, 44 give 1 * 256 + 44 = 300. They are widened to unsigned first, so shifting
    // the top byte by 24 cannot overflow an int.
    auto be32 = [](const unsigned char* p) {
        return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
    };
    const std::uint32_t w = be32(head + 16), h = be32(head + 20);
    // Sides above 16777216 are refused, which also keeps the casts to int in range.
    if (w == 0 || h == 0 || w > 1u << 24 || h > 1u << 24) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace rz
