/*
 * Each frame moves a linear progress towards the driving flag's value, and the effect methods ease
 * it into scale and opacity. A flag flipped midway reverses the motion from where it stands, since
 * progress is never reset.
 */
#include "platform/ui/AnimationFlags.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"

namespace rz {

namespace {
float easeOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t); }
}

void AnimationFlags::setBool(const std::string& name, bool value) { flags_[name] = value; }

bool AnimationFlags::getBool(const std::string& name) const {
    auto it = flags_.find(name);
    return it != flags_.end() && it->second;
}

void AnimationFlags::onFrame() {
    float target = getBool(driving_) ? 1.0f : 0.0f;
    if (progress_ == target) return;
    // At 0.22 seconds, a frame of 0.022 adds 0.1; a duration of zero or less finishes in one
    // frame.
    float step = duration_ > 0 ? engine().clock().deltaTime() / duration_ : 1.0f;
    progress_ = target > progress_ ? std::min(target, progress_ + step) : std::max(target, progress_ - step);
}

// Halfway, the easing gives 0.875, so the scale is already about 0.98.
float AnimationFlags::effectScale() const { return 0.85f + 0.15f * easeOut(progress_); }

Color AnimationFlags::effectTint() const {
    return {255, 255, 255, static_cast<std::uint8_t>(std::lround(255.0f * easeOut(progress_)))};
}

void AnimationFlags::describe(nlohmann::json& out) const {
    nlohmann::json f = nlohmann::json::object();
    for (auto& [k, v] : flags_) f[k] = v;
    out["flags"] = f;
    out["animation"] = progress_;
}

}  // namespace rz
