// The advertising SDK as the app sees it: initialise with the application identifier,
// make banner and interstitial handles for ad unit identifiers. Three providers:
//   house  house adverts painted by code, loaded after a short delay (the default)
//   none   adverts never load
//   fail   every load fails
// make() picks one by the engine's --ads option.
#pragma once
#include <memory>
#include <string>
#include <utility>

#include "platform/ads/AdsBanner.h"
#include "platform/ads/AdsInterstitial.h"

namespace rz {

class Engine;

class AdsProvider {
public:
    virtual ~AdsProvider() = default;
    AdsProvider(const AdsProvider&) = delete;
    AdsProvider& operator=(const AdsProvider&) = delete;

    virtual void initialise(const std::string& appId) = 0;
    virtual bool initialised() const = 0;
    virtual std::unique_ptr<AdsBanner> createBanner(const std::string& unitId) = 0;
    virtual std::unique_ptr<AdsInterstitial> createInterstitial(const std::string& unitId) = 0;

    // "house", "none" or "fail"; anything else gives the "none" provider.
    static std::unique_ptr<AdsProvider> make(Engine& engine, const std::string& kind);

    // Where a tap on an advert leads, opened with the URL service: the house adverts take
    // their links from here (an ad network's adverts would bring their own). Adverts made
    // earlier follow a change.
    struct Links {
        std::string banner;
        std::string interstitial;
    };
    void setLinks(Links links) { *links_ = std::move(links); }
    const Links& links() const { return *links_; }

protected:
    AdsProvider() = default;
    std::shared_ptr<const Links> sharedLinks() const { return links_; }

private:
    std::shared_ptr<Links> links_ = std::make_shared<Links>();
};

}  // namespace rz
