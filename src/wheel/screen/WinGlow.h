// The winning sector's light: an outlined, softly glowing annular sector drawn over a wheel
// (mesh holder and mesh display on its own world object), shown when a result is announced.
// It follows the wheel's placement every frame and goes out when the wheel moves on: the next
// spin, a turn back to 0 (another picture, a rebuilt wheel), or the wheel being hidden.
// The scene set-up gives it the wheel and its radius and has it listen to the results
// (GameState::results): it lights its own wheel's winning sector.
#pragma once
#include "platform/core/Behaviour.h"

namespace rz {

class SceneObject;

class WinGlow : public Behaviour {
public:
    static constexpr float PulseSeconds = 1.6f;  // the light breathes this long, then holds

    SceneObject* wheel = nullptr;  // the turning object
    float radius = 1;              // the wheel's radius in world units at screen fit 1
    float hubRadius = 0.25f;       // where the light starts, as a fraction of the radius

    // Starts listening to the wheels' results (called where the glow is wired: its object is
    // hidden until it lights, so it has no creation step to do it in).
    void ListenForResults();
    // Lights the sector from `fromDeg` to `toDeg` (counter-clockwise, degrees of the wheel's
    // own frame) as the wheel stands now.
    void Show(double fromDeg, double toDeg);
    void Hide();
    bool shown() const;
    // The lit sector, degrees of the wheel's frame (toDeg above fromDeg).
    double fromDeg() const { return from_; }
    double toDeg() const { return to_; }

    void onFrame() override;

private:
    void follow();
    void build(double fromDeg, double toDeg);
    double from_ = 0, to_ = 0;
    float shownRotation_ = 0;
    float age_ = 0;
};

}  // namespace rz
