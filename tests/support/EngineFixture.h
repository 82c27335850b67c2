// An engine for tests: headless, fixed 1/60 s frames, fixed seed, quiet log, own data dir.
#pragma once
#include <memory>

#include "platform/core/Engine.h"
#include "support/TempDir.h"

namespace rztest {

inline rz::EngineOptions testOptions(const TempDir& dir) {
    rz::EngineOptions o;
    o.headless = true;
    o.dataDir = dir.path();
    o.seed = 1234;
    o.quietLog = true;
    o.dt = 1.0 / 60.0;
    return o;
}

}  // namespace rztest
