/*
 * Converts between keys and their names by arithmetic on the enum's values. Both directions rely
 * on the order of Key: the named keys from 0, then F1 to F12, A to Z and the digits, each run
 * without gaps.
 */
#include "platform/input/Key.h"

#include <cctype>

namespace rz {

namespace {
// Indexed by the key's value, so the order must match the start of the enum, and a key added
// before F1 needs its entry here.
constexpr std::string_view Named[] = {"back", "backspace", "return", "delete", "space", "tab",
                                      "up",   "down",      "left",   "right"};
constexpr int FirstFunction = static_cast<int>(Key::F1);
constexpr int FirstLetter = static_cast<int>(Key::A);
constexpr int FirstDigit = static_cast<int>(Key::Digit0);
}  // namespace

std::string keyName(Key k) {
    const int i = static_cast<int>(k);
    if (i < FirstFunction) return std::string(Named[i]);
    if (i < FirstLetter) {
        std::string name(1, 'f');  // appended, not "f" + ..., which trips GCC 12's -Wrestrict at -O3
        // F11 has the value 20 and F1 has 10, so 20 - 10 + 1 gives "f11".
        name += std::to_string(i - FirstFunction + 1);
        return name;
    }
    if (i < FirstDigit) return std::string(1, static_cast<char>('a' + (i - FirstLetter)));
    return std::string(1, static_cast<char>('0' + (i - FirstDigit)));
}

std::optional<Key> keyNamed(std::string_view name) {
    std::string n;
    for (char c : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (n == "escape" || n == "esc") return Key::Back;
    if (n == "enter") return Key::Return;
    for (int i = 0; i < FirstFunction; ++i)
        if (n == Named[i]) return static_cast<Key>(i);
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return static_cast<Key>(FirstLetter + (n[0] - 'a'));
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') return static_cast<Key>(FirstDigit + (n[0] - '0'));
    // A lone "f" was taken as the letter above. "f05" is read as F5, while "f0" and "f13" pass the
    // loop but fail the range.
    if (n.size() >= 2 && n.size() <= 3 && n[0] == 'f') {
        int f = 0;
        for (std::size_t i = 1; i < n.size(); ++i) {
            if (n[i] < '0' || n[i] > '9') return std::nullopt;
            f = f * 10 + (n[i] - '0');
        }
        if (f >= 1 && f <= 12) return static_cast<Key>(FirstFunction + f - 1);
    }
    return std::nullopt;
}

}  // namespace rz
