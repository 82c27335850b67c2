// The typefaces of the app's one visual language (DejaVu Sans, regular and bold).
#pragma once

namespace rz {

enum class FontFace { Regular, Bold };

}  // namespace rz
