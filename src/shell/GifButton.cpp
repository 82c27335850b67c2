/*
 * Hands the configured store address to the engine's services when clicked.
 */
#include "shell/GifButton.h"

#include "platform/core/Engine.h"
#include "platform/services/Services.h"

namespace rz {

void GifButton::ClickGifButton() { engine().services().openURL(linkStoreThangBan, "linkStoreThangBan"); }

}  // namespace rz
