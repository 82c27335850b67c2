// Named bool flags on an object that drive its animations. The flag named by `driving`
// ("Open" by default) plays a short open or close: the object and its subtree grow from 85 %
// to full size and fade in when it turns true, and shrink and fade out when it turns false.
// Fully closed, the subtree is neither drawn nor tappable; the object stays active.
#pragma once
#include <map>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/draw/VisualEffect.h"

namespace rz {

class AnimationFlags : public Behaviour, public VisualEffect {
public:
    static constexpr float DefaultDuration = 0.22f;  // seconds

    explicit AnimationFlags(std::string driving = "Open", float duration = DefaultDuration)
        : driving_(std::move(driving)), duration_(duration) {}

    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    // 0 closed, 1 open.
    float progress() const { return progress_; }
    // Jumps to the end of the running animation.
    void finish() { progress_ = getBool(driving_) ? 1.0f : 0.0f; }

    void onFrame() override;
    float effectScale() const override;
    Color effectTint() const override;
    bool effectHides() const override { return progress_ <= 0.0f; }
    void describe(nlohmann::json& out) const override;

private:
    std::string driving_;
    float duration_;
    std::map<std::string, bool> flags_;
    float progress_ = 0;
};

}  // namespace rz
