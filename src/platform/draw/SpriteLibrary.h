// Knows how to make the picture of every sprite key: from a PNG or SVG file, from a function
// that draws an Image, or from one that draws it at any pixel size asked for (a crest shown
// 12 pixels wide is painted 12 pixels wide). Registered by the catalogue and the scene
// set-up; read by the drawing layer's texture cache, which makes each texture once per size.
// A picture the first frame shows can be painted ahead, on a thread of its own, while the
// scene is still being built. A file may also come later than the app starts (the browser
// fetches some pictures after the first frame): until it is there, its stand-in is drawn.
#pragma once
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/core/Image.h"
#include "platform/draw/Sprite.h"

namespace rz {

class SpriteLibrary {
public:
    using Painter = std::function<Image()>;
    // Paints the picture at width x height pixels. Called on the drawing thread or on a thread
    // that paints pictures for it, so it reads nothing that changes.
    using SizedPainter = std::function<Image(int width, int height)>;
    struct Source {
        std::string file;     // PNG or SVG path, or empty
        Painter painter;      // used when file is empty
        SizedPainter sized;   // used when file and painter are empty
        int width = 0;        // the sized painter's natural size: its proportions, and the
        int height = 0;       // size used where no size on screen is known
        // For a file that may come later: painted (as `sized` is, at width x height
        // proportions) while the file is not there.
        SizedPainter standIn;
        bool painted() const { return file.empty() && (painter || sized); }
        // A painted picture at its natural size (empty for a file).
        Image picture() const { return painter ? painter() : sized ? sized(width, height) : Image{}; }
    };

    Sprite addFile(const std::string& key, const std::string& path) {
        sources_[key] = Source{path, {}, {}, 0, 0, {}};
        return Sprite{key};
    }
    // A file that may not be there yet: while it is not, the sprite is drawn as `standIn`
    // painted at the size shown, in proportions width x height; once the display is told
    // that late files arrived (Engine::lateFilesArrived), it is drawn from the file.
    Sprite addLateFile(const std::string& key, const std::string& path, int width, int height, SizedPainter standIn) {
        sources_[key] = Source{path, {}, {}, width, height, std::move(standIn)};
        return Sprite{key};
    }
    Sprite addPainted(const std::string& key, Painter painter) {
        sources_[key] = Source{{}, std::move(painter), {}, 0, 0, {}};
        return Sprite{key};
    }
    // A picture painted at the size it is shown; `width` x `height` gives its proportions.
    Sprite addScalable(const std::string& key, int width, int height, SizedPainter painter) {
        sources_[key] = Source{{}, {}, std::move(painter), width, height, {}};
        return Sprite{key};
    }
    // Starts painting a painted sprite's picture now on a thread of its own; the first call of
    // its painter then takes that picture (waiting for it if need be), later calls paint again.
    // Nothing for file sprites, unknown keys, or where there is one thread (the browser).
    void paintAhead(const std::string& key);
    bool has(const std::string& key) const { return sources_.count(key) != 0; }
    const Source* find(const std::string& key) const {
        auto it = sources_.find(key);
        return it == sources_.end() ? nullptr : &it->second;
    }
    std::size_t size() const { return sources_.size(); }
    const std::unordered_map<std::string, Source>& sources() const { return sources_; }

private:
    std::unordered_map<std::string, Source> sources_;
};

}  // namespace rz
