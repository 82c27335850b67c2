// The editor scene (build index 1): the league list and team lists with the search on the
// left, the picked-team panel of the edited wheel slot on the right, the group selector, the
// back button above the banner and the two controls that go back to the wheel scene.
#pragma once

namespace rz {
class Engine;
}

void buildEditorScene(rz::Engine& engine);
