// The capital ASCII letters and digits of a name, for the initials on painted crests and
// league badges: accents are dropped (é -> E, ş -> S, ı -> I, ł -> L, ß -> SS) and other
// characters skipped. Used by CrestPainter::initialsOf.
#pragma once
#include <string>
#include <string_view>

namespace rz {

class BaseLetters {
public:
    static std::string of(std::string_view utf8);
};

}  // namespace rz
