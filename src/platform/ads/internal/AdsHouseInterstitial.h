// The house provider's interstitial: a full-screen overlay above everything, advertising the
// publisher's other app with a picture painted by code; its install button (InstallName)
// opens the provider's interstitial link and leaves the advert up, the control named
// CloseName closes it. It loads LoadDelay seconds after load(); show() opens it (an opening event) and
// the close control shuts it (a closed event). A shown advert is used up: load again.
#pragma once
#include <memory>
#include <string>

#include "platform/ads/AdsInterstitial.h"
#include "platform/ads/AdsProvider.h"

namespace rz {

class Engine;
class SceneObject;

class AdsHouseInterstitial : public AdsInterstitial {
public:
    static constexpr double LoadDelay = 2.0;
    static constexpr const char* ObjectName = "HouseInterstitial";
    static constexpr const char* CloseName = "InterstitialClose";
    static constexpr const char* InstallName = "InterstitialInstall";

    AdsHouseInterstitial(Engine& engine, std::string unitId, std::shared_ptr<const AdsProvider::Links> links);
    ~AdsHouseInterstitial() override;

    void load() override;
    bool isLoaded() const override { return loaded_; }
    void show() override;
    bool showing() const { return showing_; }
    // What the close control does.
    void close();

private:
    Engine& engine_;
    std::string unitId_;
    std::shared_ptr<const AdsProvider::Links> links_;
    std::shared_ptr<int> token_;
    SceneObject* view_ = nullptr;
    std::shared_ptr<const bool> viewAlive_;
    bool loading_ = false;
    bool loaded_ = false;
    bool showing_ = false;
};

}  // namespace rz
