/*
 * Keeps suspended coroutines in one list and resumes those whose wait is over, in the order they
 * were started. Each resume goes through step(), which clears the old wait, runs the body to its
 * next suspension and marks finished routines as cancelled. Cancelled entries stay in the list
 * until sweep() runs with no routine body under way, because bodies may start or stop routines
 * themselves.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Behaviour.h"

namespace rz {

RoutineScheduler::~RoutineScheduler() { clear(); }

void RoutineScheduler::clear() {
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
    entries_.clear();
}

void RoutineScheduler::start(Behaviour* owner, Routine routine, double now, std::uint64_t frame) {
    Routine::Handle h = routine.release();
    if (!h) return;
    // Listed before its first run, so a stopAll() from inside the body already finds it.
    entries_.push_back({h, owner, frame});
    step(entries_.size() - 1, now, frame);
    sweep();
}

void RoutineScheduler::step(std::size_t index, double now, std::uint64_t frame) {
    Routine::Handle h = entries_[index].handle;
    h.promise().now = now;
    h.promise().wait = {};
    entries_[index].running = true;
    // Routines without an owner count as a reason to draw.
    if (!entries_[index].owner || entries_[index].owner->routinesRedraw()) ++resumes_;
    ++depth_;
    h.resume();  // may start or stop routines: entries_ may grow, never shrinks here
    --depth_;
    // Looked up again only after the resume, since growth of the list may have moved the entry.
    Entry& e = entries_[index];
    e.running = false;
    e.suspendFrame = frame;
    if (h.done()) e.cancelled = true;
}

void RoutineScheduler::stopAll(const Behaviour* owner) {
    for (auto& e : entries_)
        if (e.owner == owner) e.cancelled = true;
    sweep();
}

bool RoutineScheduler::ready(const Entry& e, double now, std::uint64_t frame, bool endOfFrame) const {
    const RoutineWait& w = e.handle.promise().wait;
    if (endOfFrame) return w.kind == WaitKind::EndOfFrame;
    // A routine suspended in frame 7 is first considered in frame 8.
    if (w.kind == WaitKind::EndOfFrame || frame <= e.suspendFrame) return false;
    switch (w.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        // With until = 0.5, a clock of 0.49999995 already counts as reached.
        case WaitKind::Seconds: return now + 1e-7 >= w.until;  // summed durations round
        case WaitKind::Until: return !w.predicate || w.predicate();
        default: return false;
    }
}

void RoutineScheduler::resumeFrame(double now, std::uint64_t frame) {
    std::size_t n = entries_.size();  // routines started during this pass wait for later
    for (std::size_t i = 0; i < n; ++i) {
        if (entries_[i].cancelled) continue;
        if (ready(entries_[i], now, frame, false)) step(i, now, frame);
    }
    sweep();
}

void RoutineScheduler::resumeEndOfFrame(double now, std::uint64_t frame) {
    // Each entry gets one turn per pass, so a routine that waits for the end of frame again stays
    // suspended until a later pass.
    std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (entries_[i].cancelled) continue;
        if (entries_[i].suspendFrame == frame && entries_[i].running) continue;
        if (ready(entries_[i], now, frame, true)) step(i, now, frame);
    }
    sweep();
}

void RoutineScheduler::sweep() {
    // Erasing now would shift the indices held by the loops above and could destroy the coroutine
    // that is running. The outermost caller sweeps once its resume returns.
    if (depth_ > 0) return;
    auto it = std::remove_if(entries_.begin(), entries_.end(), [](Entry& e) {
        if (!e.cancelled) return false;
        e.handle.destroy();
        return true;
    });
    entries_.erase(it, entries_.end());
}

std::size_t RoutineScheduler::count(const Behaviour* owner) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.owner == owner && !e.cancelled;
    }));
}

std::size_t RoutineScheduler::size() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.cancelled; }));
}

}  // namespace rz
