// The painters of the texture cache: lasting background threads (one fewer than the cores the
// process may run on, at most 7) that work through a queue of pictures and hand them back
// painted; the textures are made on the drawing thread. Pictures for the frame being drawn go
// first and the drawing thread paints along and waits for them; the others arrive at a later
// frame. Where there is one thread (the browser), the drawing thread paints queued pictures a
// few at a time between frames instead.
#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Image.h"
#include "platform/draw/PictureWanted.h"
#include "platform/draw/SpriteLibrary.h"

namespace rz {

struct PaintJob {
    PictureWanted wanted;
    SpriteLibrary::Source source;  // a copy: the library may grow while a job runs
    Image image;                   // the result
    bool now = false;              // for the frame being drawn, not later
};

class PaintQueue {
public:
    // Paints one job's image; called on any of the threads, so it reads nothing that changes.
    using Painter = std::function<void(PaintJob&)>;
    explicit PaintQueue(Painter paint) : paint_(std::move(paint)) {}
    ~PaintQueue();
    PaintQueue(const PaintQueue&) = delete;
    PaintQueue& operator=(const PaintQueue&) = delete;

    // Paints `jobs` for the frame being drawn, ahead of any queued for later, on the painters
    // and this thread together; returns them painted.
    std::vector<PaintJob> paintNow(std::vector<PaintJob> jobs);
    // Queues jobs that may arrive later.
    void paintLater(std::vector<PaintJob> jobs);
    // The later jobs painted since the last call.
    std::vector<PaintJob> takeDone();
    // Paints queued later jobs on this thread for about `budget` (at least one), for a
    // process without painter threads.
    void paintFor(std::chrono::steady_clock::duration budget);
    // Paints what is still queued on this thread, waits for what the painters have, and
    // returns every later job not taken yet.
    std::vector<PaintJob> finish();
    // Later jobs queued or painted but not taken yet.
    std::size_t unfinished() const;

private:
    void startPainters();
    // Paints the job at the front of the queue with `lock` let go meanwhile and files it.
    void paintFront(std::unique_lock<std::mutex>& lock);
    Painter paint_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::deque<PaintJob> queue_;
    std::vector<PaintJob> done_;      // later jobs painted, not taken yet
    std::vector<PaintJob> doneNow_;   // the frame's own jobs, painted
    std::size_t nowLeft_ = 0;         // the frame's own jobs not painted yet
    std::size_t unfinished_ = 0;      // later jobs queued and not taken
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace rz
