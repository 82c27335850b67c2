// Keys the app listens to: the back key (Escape on the desktop, Back on Android) and the
// editing keys of input fields.
#pragma once

namespace rz {

enum class Key { Back, Backspace, Return, Delete };

}  // namespace rz
