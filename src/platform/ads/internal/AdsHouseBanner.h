// The house provider's banner: a strip at the bottom of the screen, full width, of the
// adaptive height, advertising the publisher's other app with a picture painted by code; a
// tap anywhere on it opens the provider's banner link. It loads LoadDelay seconds after
// load() and shows itself once loaded (like a phone SDK's banner); hide() and show() take it
// off and back while it stays loaded.
#pragma once
#include <memory>
#include <string>

#include "platform/ads/AdsBanner.h"
#include "platform/ads/AdsProvider.h"

namespace rz {

class Engine;
class SceneObject;
class UIRect;
class Canvas;

class AdsHouseBanner : public AdsBanner {
public:
    static constexpr double LoadDelay = 1.0;
    static constexpr const char* ObjectName = "HouseBanner";

    AdsHouseBanner(Engine& engine, std::string unitId, std::shared_ptr<const AdsProvider::Links> links);
    ~AdsHouseBanner() override;

    void load() override;
    void show() override;
    void hide() override;
    bool shown() const override;
    float heightInPixels() const override;
    bool loaded() const { return loaded_; }

private:
    void refresh();
    Engine& engine_;
    std::string unitId_;
    std::shared_ptr<const AdsProvider::Links> links_;
    std::shared_ptr<int> token_;
    SceneObject* view_ = nullptr;
    UIRect* strip_ = nullptr;
    UIRect* art_ = nullptr;    // the picture, as wide as the strip is high
    UIRect* title_ = nullptr;  // between the picture and the action
    Canvas* canvas_ = nullptr;
    std::shared_ptr<const bool> viewAlive_;
    bool loading_ = false;
    bool loaded_ = false;
    bool hidden_ = false;
};

}  // namespace rz
