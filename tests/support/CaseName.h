// Names of parameterised test cases, which gtest allows only letters, digits and '_' in:
// words run together with capitals, a decimal point written as 'p' ("at 4.3" -> "At4p3").
#pragma once
#include <cctype>
#include <sstream>
#include <string>

namespace rztest {

inline std::string caseName(const std::string& text) {
    std::string out;
    bool wordStart = true;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c)) {
            out += wordStart ? static_cast<char>(std::toupper(c)) : ch;
            wordStart = false;
        } else if (ch == '\'') {
            continue;  // "editor's" -> "Editors"
        } else if (ch == '.' && !out.empty() && std::isdigit(static_cast<unsigned char>(out.back()))) {
            out += 'p';
        } else {
            wordStart = true;
        }
    }
    return out;
}

// A number as it reads, six significant digits at most ("359.9", not "359.899994").
inline std::string numberText(double value) {
    std::ostringstream s;
    s << value;
    return s.str();
}

}  // namespace rztest
