// Frame duration and the app clock (the sum of the durations of all frames begun so far, 0
// during the first frame).
#pragma once
#include <cstdint>

namespace rz {

class Clock {
public:
    double time() const { return time_; }
    float deltaTime() const { return dt_; }
    std::uint64_t frame() const { return frame_; }

    void beginFrame(double dt) {
        if (started_) time_ += dtExact_;
        started_ = true;
        dtExact_ = dt;
        dt_ = static_cast<float>(dt);
        ++frame_;
    }

private:
    double time_ = 0;
    float dt_ = 0;
    double dtExact_ = 0;  // summed in double so the clock does not drift from frame * dt
    std::uint64_t frame_ = 0;
    bool started_ = false;
};

}  // namespace rz
