/*
 * Starts a sprite's painter on its own thread and replaces it with one that collects the result.
 */
#include "platform/draw/SpriteLibrary.h"

#include <future>
#include <memory>

namespace rz {

void SpriteLibrary::paintAhead(const std::string& key) {
#ifndef __EMSCRIPTEN__
    auto it = sources_.find(key);
    if (it == sources_.end() || !it->second.painter) return;
    Painter painter = it->second.painter;
    // Shared since std::function copies its captures; get() leaves the future invalid, so later
    // calls repaint.
    auto made = std::make_shared<std::future<Image>>(std::async(std::launch::async, painter));
    it->second.painter = [painter, made] { return made->valid() ? made->get() : painter(); };
#else
    (void)key;
#endif
}

}  // namespace rz
