#include "shell/TogleImage.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/services/PreferencesStore.h"
#include "platform/ui/UIRect.h"
#include "state/GameState.h"
#include "state/PreferenceKeys.h"

namespace rz {

std::int32_t* TogleImage::settingOf(GameState& state, const std::string& tag) {
    if (tag == "Sound") return &state.soundState;
    if (tag == "FightMode") return &state.fightModeState;
    if (tag == "AutoForce") return &state.autoRotateState;
    return nullptr;
}

const char* TogleImage::keyOf(const std::string& tag) {
    if (tag == "Sound") return PreferenceKeys::SoundState;
    if (tag == "FightMode") return PreferenceKeys::FightModeState;
    if (tag == "AutoForce") return PreferenceKeys::AutoRotateState;
    return nullptr;
}

bool TogleImage::restsOn(const std::string& tag, std::int32_t v) { return tag == "AutoForce" ? v == 0 : v == 1; }

void TogleImage::onCreate() {
    handleTransform = handle ? handle->get<UIRect>() : nullptr;
    handleSize = handleTransform ? handleTransform->width() : 0;
    onPosX = 0.5f * (togle ? togle->width() : 0) - 0.5f * handleSize - handleOffset;
    offPosX = -onPosX;
}

void TogleImage::place(float x) {
    if (handle) handle->setLocalPosition({x, 0, 0});
}

void TogleImage::onFirstFrame() {
    const std::int32_t* v = settingOf(GameState::of(engine()), object().tag());
    if (!v) return;
    place(restsOn(object().tag(), *v) ? onPosX : offPosX);
}

void TogleImage::Switch() {
    if (switching) return;
    switching = true;
}

void TogleImage::onFrame() {
    if (!switching) return;
    const std::string& tag = object().tag();
    std::int32_t* setting = settingOf(GameState::of(engine()), tag);
    if (!setting) return;  // a switch of no known setting ignores its taps
    const float start = slideStart(tag, *setting);
    t += moveSpeed * engine().clock().deltaTime();
    if (t > 1) {
        finishSlide();
        return;
    }
    place(start + (-start - start) * std::clamp(t, 0.0f, 1.0f));
}

float TogleImage::slideStart(const std::string& tag, std::int32_t v) const {
    // AutoForce slides from the left end only for 1; the others from the right end only for 1.
    const bool fromRight = tag == "AutoForce" ? v != 1 : v == 1;
    return fromRight ? onPosX : offPosX;
}

void TogleImage::finishSlide() {
    const std::string& tag = object().tag();
    std::int32_t* setting = settingOf(GameState::of(engine()), tag);
    if (!switching || !setting) return;
    const float end = -slideStart(tag, *setting);
    t = 0;
    switching = false;
    FlipSetting(GameState::of(engine()), engine().prefs(), tag);
    place(end);
}

// A hidden switch gets no each-frame step: a slide cut short by closing the settings (or by
// leaving the scene) ends at once, so the tap is never lost.
void TogleImage::onDisabled() { finishSlide(); }
void TogleImage::onDestroy() { finishSlide(); }

bool TogleImage::FlipSetting(GameState& state, PreferencesStore& prefs, const std::string& tag) {
    std::int32_t* setting = settingOf(state, tag);
    if (!setting || (*setting != 0 && *setting != 1)) return false;
    *setting = *setting == 1 ? 0 : 1;
    prefs.set(keyOf(tag), *setting);
    return true;
}

void TogleImage::Flip() {
    if (switching) return;
    const std::string& tag = object().tag();
    if (!FlipSetting(GameState::of(engine()), engine().prefs(), tag)) return;
    // a switch that has never been shown is placed before its first frame
    if (handleTransform) place(restsOn(tag, *settingOf(GameState::of(engine()), tag)) ? onPosX : offPosX);
}

}  // namespace rz
