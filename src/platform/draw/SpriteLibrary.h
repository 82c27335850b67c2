// Knows how to make the picture of every sprite key: from a PNG or SVG file, or from a
// function that draws an Image. Registered by the catalogue and the scene set-up; read by
// the drawing layer's texture cache, which makes each texture once.
#pragma once
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/draw/Image.h"
#include "platform/draw/Sprite.h"

namespace rz {

class SpriteLibrary {
public:
    using Painter = std::function<Image()>;
    struct Source {
        std::string file;  // PNG or SVG path, or empty
        Painter painter;   // used when file is empty
    };

    Sprite addFile(const std::string& key, const std::string& path) {
        sources_[key] = Source{path, {}};
        return Sprite{key};
    }
    Sprite addPainted(const std::string& key, Painter painter) {
        sources_[key] = Source{{}, std::move(painter)};
        return Sprite{key};
    }
    bool has(const std::string& key) const { return sources_.count(key) != 0; }
    const Source* find(const std::string& key) const {
        auto it = sources_.find(key);
        return it == sources_.end() ? nullptr : &it->second;
    }
    std::size_t size() const { return sources_.size(); }

private:
    std::unordered_map<std::string, Source> sources_;
};

}  // namespace rz
