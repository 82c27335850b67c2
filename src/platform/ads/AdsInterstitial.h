// A full-screen interstitial advert handle of the advertising SDK: load, ask whether it is
// loaded, show. Events (loaded, failed to load, opening, closed) reach the subscribed
// handlers from the frame loop, never inside the call that caused them. Destroying the
// handle removes the advert.
#pragma once
#include <functional>
#include <vector>

#include "platform/ads/AdsEventArgs.h"

namespace rz {

class AdsInterstitial {
public:
    using Handler = std::function<void(const void* sender, const AdsEventArgs& args)>;
    virtual ~AdsInterstitial() = default;
    AdsInterstitial(const AdsInterstitial&) = delete;
    AdsInterstitial& operator=(const AdsInterstitial&) = delete;

    void subscribeLoaded(Handler h) { loaded_.push_back(std::move(h)); }
    void subscribeFailedToLoad(Handler h) { failed_.push_back(std::move(h)); }
    void subscribeOpening(Handler h) { opening_.push_back(std::move(h)); }
    void subscribeClosed(Handler h) { closed_.push_back(std::move(h)); }

    virtual void load() = 0;  // a default request
    virtual bool isLoaded() const = 0;
    // Shows a loaded advert (nothing otherwise); it stays up until the user closes it.
    virtual void show() = 0;

protected:
    AdsInterstitial() = default;
    void fireLoaded() { fire(loaded_, {}); }
    void fireFailedToLoad(const AdsEventArgs& args) { fire(failed_, args); }
    void fireOpening() { fire(opening_, {}); }
    void fireClosed() { fire(closed_, {}); }

private:
    void fire(const std::vector<Handler>& hs, const AdsEventArgs& args) {
        auto copy = hs;  // a handler may destroy this advert
        for (auto& h : copy) h(this, args);
    }
    std::vector<Handler> loaded_, failed_, opening_, closed_;
};

}  // namespace rz
