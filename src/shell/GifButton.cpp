#include "shell/GifButton.h"

#include "platform/Engine.h"
#include "platform/Services.h"

namespace rz {

void GifButton::ClickGifButton() { engine().services().openURL(linkStoreThangBan); }

}  // namespace rz
