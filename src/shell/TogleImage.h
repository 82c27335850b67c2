// One animated settings switch. Its object's tag picks the setting: "Sound" (soundState),
// "FightMode" (fightModeState) or "AutoForce" (autoRotateState, whose handle rests at the
// right end for 0, random-force mode). A tap slides the handle to the other end; when the
// slide ends the setting flips and is stored under its preference key. A slide still under
// way when the switch is hidden or goes away ends at once. Flip does the same as a slide at
// once (a keyboard shortcut), whether or not the switch is on screen.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"

namespace rz {

class GameState;

class PreferencesStore;
class SceneObject;
class UIRect;

class TogleImage : public Behaviour {
public:
    SceneObject* handle = nullptr;
    UIRect* togle = nullptr;      // the track
    float handleOffset = 0;       // inset of the handle from each end of the track
    float moveSpeed = 4;          // track travels per second
    float t = 0;
    bool switching = false;
    UIRect* handleTransform = nullptr;
    float handleSize = 0;
    float onPosX = 0;
    float offPosX = 0;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onDisabled() override;
    void onDestroy() override;

    void Switch();
    // Flips the setting now and puts the handle at its new end; a slide under way is left to
    // finish instead (it flips the setting itself).
    void Flip();
    // Flips the tag's setting (1 to 0, 0 to 1; any other value stays) and stores it under its
    // key; true when it changed.
    static bool FlipSetting(GameState& state, PreferencesStore& prefs, const std::string& tag);

    // The setting of the game state this tag drives and its preference key; nullptr for any other tag.
    static std::int32_t* settingOf(GameState& state, const std::string& tag);
    static const char* keyOf(const std::string& tag);
    // Whether the handle rests at the right end (onPosX) for value v of this tag's setting
    // ("AutoForce": for 0 only; the others: for 1 only).
    static bool restsOn(const std::string& tag, std::int32_t v);

private:
    void place(float x);
    // Where a slide from value v of this tag's setting starts (it ends at the negation).
    float slideStart(const std::string& tag, std::int32_t v) const;
    // Ends a slide under way: the handle at its end, the setting flipped and stored.
    void finishSlide();
};

}  // namespace rz
