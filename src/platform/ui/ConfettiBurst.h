// A burst of confetti drawn on a canvas: small tumbling paper strips thrown up and out from a
// point of its object's UI rectangle, falling under gravity and fading over Lifetime seconds.
// It draws nothing at rest and never takes taps; while pieces fly it asks for every frame to be
// drawn. Its own small random source keeps the app's (spin forces) untouched.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/draw/Drawable.h"

namespace rz {

class ConfettiBurst : public Behaviour, public Drawable {
public:
    static constexpr float Lifetime = 1.6f;  // seconds
    static constexpr int Pieces = 90;

    // Throws a new burst from `from`, a point of the rectangle as fractions (0,0 bottom left).
    void burst(Vec2 from);
    bool flying() const { return !pieces_.empty(); }

    void onFrame() override;
    void draw(DrawContext& ctx, const DrawItem& item) const override;
    bool animating() const override { return flying(); }

private:
    struct Piece {
        Vec2 pos, vel;  // canvas units, per second; y up
        float angle, spin, size;
        Color colour;
    };
    float next();  // uniform in [0, 1)
    std::vector<Piece> pieces_;
    float age_ = 0;
    std::uint32_t seed_ = 0x9E3779B9u;
};

}  // namespace rz
