// The app's settings that are not the user's: store-page URLs of this app and of the
// publisher's other app, the advert identifiers and where the house adverts lead. Kept in "config.json" in the data
// directory; a missing file is written with the defaults so it can be edited, a key that is
// missing or not a text keeps its default, and an unreadable file is logged and left alone.
// Read by the wheel scene set-up.
#pragma once
#include <string>

namespace rz {

class Files;
class DebugLog;

class AppConfig {
public:
    static constexpr const char* FileName = "config.json";

    std::string linkStore = "https://play.google.com/store/apps/details?id=io.razuvad.wheel";
    std::string linkStoreThangBan = "https://play.google.com/store/apps/details?id=io.razuvad.quiz";
    std::string appId = "house-app-razuvad";
    std::string bannerId = "house-banner-bottom";
    std::string interstitialId = "house-interstitial";
    // Where the house adverts lead: both advertise the publisher's other app.
    std::string bannerLink = "https://play.google.com/store/apps/details?id=io.razuvad.quiz";
    std::string interstitialLink = "https://play.google.com/store/apps/details?id=io.razuvad.quiz";

    static AppConfig load(Files& files, DebugLog& log);
    // Reads the settings from JSON text over the defaults; false with a reason when the text
    // is not a JSON object (the defaults are then kept whole).
    static bool decode(const std::string& text, AppConfig& out, std::string& error);
    std::string encode() const;
};

}  // namespace rz
