// The app's random source: uniform floats from a seeded generator, so headless runs with
// --seed repeat exactly.
#pragma once
#include <cstdint>
#include <random>

namespace rz {

class Random {
public:
    explicit Random(std::uint32_t seed) : gen_(seed) {}
    // Uniform in [0, 1].
    float value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(gen_); }
    // Uniform float in [lo, hi] (both ends possible).
    float range(float lo, float hi) { return lo + (hi - lo) * value(); }

private:
    std::mt19937 gen_;
};

}  // namespace rz
