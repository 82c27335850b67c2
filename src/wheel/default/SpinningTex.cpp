#include "wheel/SpinningTex.h"

#include "platform/SceneObject.h"
#include "platform/UITextLabel.h"

namespace rz {

void SpinningTex::onCreate() { registerAs(instance); }

void SpinningTex::onFirstFrame() {
    txt = object().get<UITextLabel>();
    Spin();
}

void SpinningTex::Spinning() {
    if (!txt) txt = object().get<UITextLabel>();
    if (txt) txt->setText("Spinning");
}

void SpinningTex::Spin() {
    if (!txt) txt = object().get<UITextLabel>();
    if (txt) txt->setText("Spin");
}

}  // namespace rz
