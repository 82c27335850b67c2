// Keys the app listens to: the back key (Escape on the desktop, Back on Android), the editing
// keys of input fields, and the keys of shortcuts (Space, F1 .. F12, letters, digits). Each has
// a name, the one scripts use ("back", "space", "f11", "m"); keyNamed is its inverse.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace rz {

enum class Key {
    Back, Backspace, Return, Delete, Space, Tab, Up, Down, Left, Right,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
};

// "back", "return", "f11", "m", "0" ...
std::string keyName(Key k);
// The key of a name, in any letter case; "escape" is the back key and "enter" is Return.
std::optional<Key> keyNamed(std::string_view name);

}  // namespace rz
