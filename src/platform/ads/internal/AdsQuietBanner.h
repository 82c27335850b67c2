// The banner of the "none" and "fail" providers: nothing is ever shown. With `fails` every
// load reports a failure (in the next routine phase); without, a load never completes.
#pragma once
#include <memory>

#include "platform/ads/AdsBanner.h"

namespace rz {

class Engine;

class AdsQuietBanner : public AdsBanner {
public:
    AdsQuietBanner(Engine& engine, bool fails);
    void load() override;
    void show() override { hidden_ = false; }
    void hide() override { hidden_ = true; }
    bool shown() const override { return false; }
    float heightInPixels() const override;

private:
    Engine& engine_;
    bool fails_;
    bool hidden_ = false;
    std::shared_ptr<int> token_;
};

}  // namespace rz
