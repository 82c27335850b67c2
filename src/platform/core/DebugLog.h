// The app's only diagnostic channel: lines go to stderr (unless muted) and are kept so
// that tests and the script driver can read what was reported.
#pragma once
#include <string>
#include <vector>

namespace rz {

class DebugLog {
public:
    void write(const std::string& line);
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& fragment) const;
    void clear() { lines_.clear(); }
    void setEcho(bool on) { echo_ = on; }

private:
    std::vector<std::string> lines_;
    bool echo_ = true;
};

}  // namespace rz
