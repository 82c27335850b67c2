// Operating-system services: opening a web address with the system handler, the clipboard,
// and a record of both for headless runs (where nothing is opened). Only web addresses
// (http:// and https://) are opened, and the mail drafts the share sheet builds itself:
// a configured link is someone's text, and the system handler would open a file, run a
// handler of any scheme or read "--help" as its own option.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace rz {

class DebugLog;

class Services {
public:
    Services(bool headless, DebugLog& log, std::string openedLink = {})
        : headless_(headless), log_(log), openedLink_(std::move(openedLink)) {}

    // Opens `url` when it is a web address; otherwise nothing is started and the debug log
    // says "not a web address" with `source`, the setting the address came from.
    bool openURL(const std::string& url, const std::string& source);
    // Opens a "mailto:" draft built by the share sheet.
    bool openMailDraft(const std::string& mailto);
    // What was handed to the system handler (all that a headless run would have opened).
    const std::vector<std::string>& openedURLs() const { return opened_; }

    // "http://" or "https://" (any case), a host, and no spaces or control characters: so it
    // can never be read as an option of the opener either.
    static bool isWebAddress(const std::string& url);

    // Hands a text to the system's own share sheet where the platform has one (the browser's
    // navigator.share); false when there is none, and always when headless.
    bool shareText(const std::string& subject, const std::string& text);

    // Hands a picture file of the data folder to the user where the platform can: in the browser
    // the share sheet with the file where navigator.canShare allows files, else a download
    // named `downloadName`. None on the desktop (the file stays where it is, for the user to
    // find) and when headless.
    enum class HandOff { None, Shared, Downloaded };
    HandOff sharePicture(const std::string& path, const std::string& downloadName, const std::string& title);

    // Moving a file of the data folder to and from the user's own files: a download and an
    // upload in the browser. Where the platform has none (the desktop, where the folder is the
    // user's to copy), canTransferFiles is false and the other two do nothing. An import replaces
    // the file atomically and then starts the app again, so it is read as at any start.
    bool canTransferFiles() const;
    void exportFile(const std::string& path, const std::string& downloadName);
    void importFile(const std::string& path);

    // The clipboard (in the browser also the page's own, navigator.clipboard).
    void setClipboard(const std::string& text);
    std::string clipboard() const;

    // The link the app was opened with (the page's "#wheel=..." fragment in the browser,
    // --link on the desktop), until forgotten; empty when there is none.
    const std::string& openedLink() const { return openedLink_; }
    // The link has been answered: it is not offered again, and the browser's address loses it.
    void forgetOpenedLink();
    // The address a link to this app starts with (the page, without its query or fragment);
    // empty where the app is no page (the desktop, headless runs).
    std::string pageAddress() const;

private:
    void open(const std::string& url);
    bool headless_;
    DebugLog& log_;
    std::vector<std::string> opened_;
    std::string clipboard_;
    std::string openedLink_;
};

}  // namespace rz
