// A banner advert handle of the advertising SDK: anchored at the bottom of the screen at
// the full width, with the SDK's adaptive height. Loading reports loaded or failed to load
// through the subscribed handlers, always from the frame loop (never inside load()).
// Destroying the handle removes the banner.
#pragma once
#include <functional>
#include <vector>

#include "platform/ads/AdsEventArgs.h"

namespace rz {

class AdsBanner {
public:
    using Handler = std::function<void(const void* sender, const AdsEventArgs& args)>;
    virtual ~AdsBanner() = default;
    AdsBanner(const AdsBanner&) = delete;
    AdsBanner& operator=(const AdsBanner&) = delete;

    void subscribeLoaded(Handler h) { loaded_.push_back(std::move(h)); }
    void subscribeFailedToLoad(Handler h) { failed_.push_back(std::move(h)); }

    // Loads with a default request (no targeting, keywords or extras).
    virtual void load() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual bool shown() const = 0;
    // Height in screen pixels as the SDK sizes it (also before it has loaded).
    virtual float heightInPixels() const = 0;

    // The anchored adaptive height for a full-width portrait banner: 15 % of the screen
    // width (81 pixels at 540 wide), never more than 15 % of the screen height.
    static float adaptiveHeight(int screenWidth, int screenHeight) {
        float h = 0.15f * static_cast<float>(screenWidth);
        float cap = 0.15f * static_cast<float>(screenHeight);
        return static_cast<float>(static_cast<int>((h < cap ? h : cap) + 0.5f));
    }

protected:
    AdsBanner() = default;
    void fireLoaded() { fire(loaded_, {}); }
    void fireFailedToLoad(const AdsEventArgs& args) { fire(failed_, args); }

private:
    void fire(const std::vector<Handler>& hs, const AdsEventArgs& args) {
        auto copy = hs;  // a handler may destroy this banner
        for (auto& h : copy) h(this, args);
    }
    std::vector<Handler> loaded_, failed_;
};

}  // namespace rz
