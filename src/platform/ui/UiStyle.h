// The app's one visual language (written down in docs/style.md): the dark slate palette,
// text sizes in canvas units (reference 1080 x 1920), corner radius and spacing. Controls take
// their defaults from here; the scene set-up uses the same names.
#pragma once
#include "platform/core/Color.h"

namespace rz {

struct UiStyle {
    // Palette.
    static constexpr Color Background{17, 23, 30};      // window clear colour, behind everything
    static constexpr Color On{60, 80, 101};             // selected / switched on / primary button
    static constexpr Color Off{39, 52, 66};             // unselected / switched off / panels
    static constexpr Color Highlight{97, 106, 111};     // pressed, focus ring, separators
    static constexpr Color Dim{21, 29, 37, 66};         // veil behind popups
    static constexpr Color Panel{28, 38, 49};           // raised panels and list rows
    static constexpr Color Text{236, 240, 244};         // body text on any of the above
    static constexpr Color TextMuted{150, 162, 172};    // placeholders, secondary text
    static constexpr Color Accent{242, 183, 61};        // the one warm colour: spin, results
    // The plate behind hint and caption text drawn over a background picture: dark enough that
    // TextMuted on it keeps 4.5:1 contrast even over white.
    static constexpr Color TextPlate{17, 23, 30, 220};

    // Text sizes (canvas units).
    static constexpr float TitleSize = 64;
    static constexpr float BodySize = 44;
    static constexpr float SmallSize = 34;

    // Shapes and spacing (canvas units).
    static constexpr float CornerRadius = 28;
    static constexpr float ButtonHeight = 132;
    static constexpr float Spacing = 24;
    static constexpr float Padding = 36;

    // Pressed buttons darken to this and shrink by PressedScale; disabled ones fade.
    static constexpr Color PressedTint{205, 210, 215};
    static constexpr float PressedScale = 0.97f;
    static constexpr Color DisabledTint{255, 255, 255, 110};
};

}  // namespace rz
