// A small scene that shows the drawing layer and the UI controls together: a turning wheel
// (a mesh of six coloured sub-meshes with rotated text meshes, drawn as one cached group),
// buttons (one disabled), an input field, a scrolling list, a radial and a bar fill, and an
// exit panel that the back key opens. It stands as scene 0 until the wheel scene replaces it.
#pragma once

namespace rz {
class Engine;
}

class ShowcaseScene {
public:
    static void build(rz::Engine& engine);
};
