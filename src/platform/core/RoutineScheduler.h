// Owns every suspended timed routine and resumes them in the engine's routine phase and
// end-of-frame phase. A routine is always resumed in a later frame than the one it started
// waiting in (end-of-frame waits excepted), so routines started during the routine phase do
// not run twice in one frame. Routines of a removed or stopped behaviour are destroyed and
// never resume.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Routine.h"

namespace rz {

class Behaviour;

class RoutineScheduler {
public:
    ~RoutineScheduler();

    // Runs the routine to its first wait and keeps it if it is not finished.
    void start(Behaviour* owner, Routine routine, double now, std::uint64_t frame);
    void stopAll(const Behaviour* owner);
    void resumeFrame(double now, std::uint64_t frame);
    void resumeEndOfFrame(double now, std::uint64_t frame);
    std::size_t count(const Behaviour* owner) const;
    std::size_t size() const;
    // Resumes (starts included) of routines whose owner counts them as a reason to draw.
    std::uint64_t resumes() const { return resumes_; }
    void clear();

private:
    struct Entry {
        Routine::Handle handle;
        Behaviour* owner;
        std::uint64_t suspendFrame;
        bool cancelled = false;
        bool running = false;
    };
    bool ready(const Entry& e, double now, std::uint64_t frame, bool endOfFrame) const;
    void step(std::size_t index, double now, std::uint64_t frame);
    void sweep();

    std::vector<Entry> entries_;
    std::uint64_t resumes_ = 0;
    int depth_ = 0;  // nesting of resumes; entries are erased only at depth 0
};

}  // namespace rz
