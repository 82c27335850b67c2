// The app's process-wide state: every class-wide field of the app's classes and each class's
// registered `instance`. reset() puts them back as a new process starts them; the tests, the
// benchmarks and the fixtures call it between apps, with no engine alive.
#pragma once

namespace rz {

class ProcessState {
public:
    static void reset();
};

}  // namespace rz
