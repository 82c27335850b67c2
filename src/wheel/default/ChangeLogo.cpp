/*
 * Puts one sprite of the list on its object's scene sprite, UI image or both, whichever are there.
 */
#include "wheel/default/ChangeLogo.h"

#include "platform/core/SceneObject.h"
#include "platform/draw/SpriteDisplay.h"
#include "platform/ui/UIImage.h"

namespace rz {

void ChangeLogo::changeLogo(std::int32_t logoIndex) {
    // An empty list fails this test for every index.
    if (logoIndex < 0 || static_cast<std::size_t>(logoIndex) >= sprite.size()) return;
    const Sprite& s = sprite[static_cast<std::size_t>(logoIndex)];
    if (auto* d = object().get<SpriteDisplay>()) d->setSprite(s);
    if (auto* img = object().get<UIImage>()) img->setSprite(s);
}

}  // namespace rz
