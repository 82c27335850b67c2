/*
 * Shares one queue between painter threads and the calling thread: both take jobs through
 * paintFront, which paints with the lock released. Jobs for the current frame go in at the front
 * and come back from the same paintNow call; later ones go in at the back and wait in done_ for
 * takeDone or finish. mutex_ does not guard threads_, so calls that may start painters belong on
 * one thread.
 */
#include "platform/draw/internal/PaintQueue.h"

#include <algorithm>

#if defined(__linux__)
#include <sched.h>
#endif

namespace rz {

namespace {
// The cores this process may run on (its affinity), at least one.
unsigned usableCores() {
#if defined(__linux__)
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}
}  // namespace

PaintQueue::~PaintQueue() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that a painter between testing its condition and falling asleep
        // cannot miss it. Jobs still queued are dropped unpainted.
        stop_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

void PaintQueue::startPainters() {
#ifdef __EMSCRIPTEN__
    return;  // one thread: the drawing thread paints (paintNow, paintFor, finish)
#endif
    static const unsigned cores = usableCores();
    // Leaves a core for the drawing thread but keeps at least one painter: 1 core gives 1, 4 give
    // 3, 16 give 7.
    const std::size_t painters = std::max(1u, std::min(cores, 8u) - 1);
    while (threads_.size() < painters) {
        threads_.emplace_back([this] {
            std::unique_lock lock(mutex_);
            for (;;) {
                wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
                if (stop_) return;
                paintFront(lock);
            }
        });
    }
}

void PaintQueue::paintFront(std::unique_lock<std::mutex>& lock) {
    PaintJob job = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    paint_(job);
    lock.lock();
    if (job.now) {
        doneNow_.push_back(std::move(job));
        --nowLeft_;
    } else {
        done_.push_back(std::move(job));
    }
    finished_.notify_all();
}

std::vector<PaintJob> PaintQueue::paintNow(std::vector<PaintJob> jobs) {
    {
        std::lock_guard lock(mutex_);
        // Pushing to the front in reverse keeps the given order: for A, B, first B goes in, then
        // A.
        for (auto it = jobs.rbegin(); it != jobs.rend(); ++it) {
            it->now = true;
            queue_.push_front(std::move(*it));
        }
        nowLeft_ += jobs.size();
    }
    wake_.notify_all();
    startPainters();
    std::unique_lock lock(mutex_);
    while (!queue_.empty() && queue_.front().now) paintFront(lock);
    // Painters may still have some of this frame's jobs in hand. Results come back in finishing
    // order.
    finished_.wait(lock, [&] { return nowLeft_ == 0; });
    std::vector<PaintJob> made;
    made.swap(doneNow_);
    return made;
}

void PaintQueue::paintLater(std::vector<PaintJob> jobs) {
    if (jobs.empty()) return;
    {
        std::lock_guard lock(mutex_);
        for (PaintJob& j : jobs) {
            j.now = false;
            queue_.push_back(std::move(j));
        }
        unfinished_ += jobs.size();
    }
    wake_.notify_all();
    startPainters();
}

std::vector<PaintJob> PaintQueue::takeDone() {
    std::vector<PaintJob> out;
    std::lock_guard lock(mutex_);
    out.swap(done_);
    unfinished_ -= out.size();
    return out;
}

void PaintQueue::paintFor(std::chrono::steady_clock::duration budget) {
    const auto end = std::chrono::steady_clock::now() + budget;
    std::unique_lock lock(mutex_);
    do {
        if (queue_.empty()) return;
        paintFront(lock);
    } while (std::chrono::steady_clock::now() < end);
}

std::vector<PaintJob> PaintQueue::finish() {
    {
        std::unique_lock lock(mutex_);
        while (!queue_.empty()) paintFront(lock);
        // unfinished_ counts painted jobs until they are taken, so equality means no painter still
        // holds one. The lock must end before takeDone, which takes the same mutex.
        finished_.wait(lock, [&] { return done_.size() == unfinished_; });
    }
    return takeDone();
}

std::size_t PaintQueue::unfinished() const {
    std::lock_guard lock(mutex_);
    return unfinished_;
}

}  // namespace rz
