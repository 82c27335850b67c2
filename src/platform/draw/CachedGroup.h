// Marks a world subtree whose parts do not move relative to its root (a wheel with its
// labels, logos and disc): the renderer draws the subtree once into a texture and then draws
// that texture as one copy placed by the root's transform, however the root turns. The
// texture is drawn again when anything inside changes (placements, texts, sprites, meshes,
// shown flags) or the root's size on screen changes.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/core/Component.h"

namespace rz {

class CachedGroup : public Component {
public:
    CachedGroup();
    std::uint64_t id() const { return id_; }
    // Place of the whole group among the world's drawables.
    int drawOrder() const { return drawOrder_; }
    void setDrawOrder(int o) { drawOrder_ = o; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    // Whether new pictures of its parts may come a few frames late: the group is drawn at
    // once with nothing in their place, and drawn again as they arrive from the threads that
    // paint them. Pictures painted ahead (SpriteLibrary::paintAhead) are always waited for.
    bool picturesLate() const { return picturesLate_; }
    void setPicturesLate(bool on) { picturesLate_ = on; }
    // Late only when more than `count` new pictures are wanted at once: a small group is drawn
    // finished in its first frame, a large one does not wait for all its pictures.
    void setPicturesLateAbove(std::size_t count) {
        picturesLate_ = true;
        lateAbove_ = count;
    }
    // Whether the pictures come late this time, with `wanted` of them new.
    bool picturesLateFor(std::size_t wanted) const { return picturesLate_ && wanted > lateAbove_; }

private:
    std::uint64_t id_;
    int drawOrder_ = 0;
    bool enabled_ = true;
    bool picturesLate_ = false;
    std::size_t lateAbove_ = 0;
};

}  // namespace rz
