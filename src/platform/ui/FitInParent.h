// Keeps a panel inside its parent's rectangle (a popup's panel on its full-screen veil): where
// the parent is smaller than the panel and a margin on every side, as a short landscape window
// is, the panel is scaled down about its pivot, never up, so all of it stays in view and in
// reach. Checked when it is shown and on every frame while it is.
#pragma once
#include "platform/core/Behaviour.h"

namespace rz {

class FitInParent : public Behaviour {
public:
    explicit FitInParent(float margin = 24) : margin_(margin) {}
    void onEnabled() override { fit(); }
    void onFirstFrame() override { fit(); }
    void onFrame() override { fit(); }

    // The scale a panel of w x h units takes inside a parent of pw x ph units.
    static float scaleFor(float w, float h, float pw, float ph, float margin);

private:
    void fit();
    float margin_;
};

}  // namespace rz
