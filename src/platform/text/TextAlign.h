// How text sits in its box: horizontal alignment of lines, and for text meshes the anchor,
// the point of the text's box that is placed at the object's position.
#pragma once

namespace rz {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextAnchor {
    HAlign h = HAlign::Center;
    VAlign v = VAlign::Middle;
    bool operator==(const TextAnchor&) const = default;
};

}  // namespace rz
