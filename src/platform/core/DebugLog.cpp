/*
 * Appends reported lines to a list that is searched by case-sensitive substring.
 */
#include "platform/core/DebugLog.h"

#include <cstdio>

namespace rz {

void DebugLog::write(const std::string& line) {
    if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
    lines_.push_back(line);
}

// An empty fragment matches once any line exists.
bool DebugLog::contains(const std::string& fragment) const {
    for (auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace rz
