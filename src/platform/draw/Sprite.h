// A sprite is a named picture: the key under which SpriteLibrary knows how to make it. An
// empty key is "no sprite". Sprites are values; the texture behind a key is made once and
// cached by the drawing layer.
#pragma once
#include <string>

namespace rz {

struct Sprite {
    std::string key;
    Sprite() = default;
    explicit Sprite(std::string k) : key(std::move(k)) {}
    bool valid() const { return !key.empty(); }
    explicit operator bool() const { return valid(); }
    bool operator==(const Sprite&) const = default;
};

}  // namespace rz
