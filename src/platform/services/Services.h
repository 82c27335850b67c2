// Operating-system services: opening a URL with the system handler, the clipboard, and a
// record of both for headless runs (where nothing is opened).
#pragma once
#include <string>
#include <vector>

namespace rz {

class Services {
public:
    explicit Services(bool headless) : headless_(headless) {}

    // Opens the URL with the system handler (recorded only, when headless).
    void openURL(const std::string& url);
    const std::vector<std::string>& openedURLs() const { return opened_; }

    void setClipboard(const std::string& text);
    std::string clipboard() const;

private:
    bool headless_;
    std::vector<std::string> opened_;
    std::string clipboard_;
};

}  // namespace rz
