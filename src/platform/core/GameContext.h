// The slot for the game's own state in the engine context: the engine owns one object of a
// class derived from GameContext and frees it after the scene's objects, so behaviours may
// hold references into it for as long as they live. The engine never looks inside it.
#pragma once

namespace rz {

class GameContext {
public:
    virtual ~GameContext() = default;
};

}  // namespace rz
