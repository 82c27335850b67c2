/*
 * Hands out decoded pictures from a map of jobs shared under one mutex. A job goes from Queued
 * through Working to Done, and whichever thread finds it Queued decodes it with the mutex
 * released. A caller that finds it Working sleeps until Done.
 */
#include "platform/draw/internal/FileDecoder.h"

#include <SDL_image.h>

#include <algorithm>

#include "platform/draw/PngFile.h"

namespace rz {

// The flag is read only between files, so destruction waits for a decode under way.
FileDecoder::~FileDecoder() {
    stop_ = true;
    if (worker_.joinable()) worker_.join();
}

Image FileDecoder::decodeFile(const std::string& path) { return PngFile::load(path); }

void FileDecoder::decode(std::unique_lock<std::mutex>& lock, Job& j) {
    // Marked before the lock is let go, so no second thread takes the same job.
    j.state = State::Working;
    const std::string path = j.path;
    lock.unlock();
    Image made = decodeFile(path);
    lock.lock();
    j.image = std::move(made);
    j.state = State::Done;
    done_.notify_all();
}

const Image& FileDecoder::picture(const std::string& key, const std::string& path) {
    std::unique_lock lock(mutex_);
    auto [it, added] = jobs_.try_emplace(key);
    Job& j = it->second;
    // The first path given for a key stays; later ones are ignored.
    if (added) j.path = path;
    if (j.state == State::Queued) decode(lock, j);
    // Every finished job wakes all waiters, so each checks its own job's state again.
    done_.wait(lock, [&] { return j.state == State::Done; });
    return j.image;
}

void FileDecoder::start(std::vector<std::pair<std::string, std::string>> files) {
    if (worker_.joinable()) return;
    IMG_Init(IMG_INIT_PNG);  // the image library's own start-up, once, on the calling thread
    {
        std::lock_guard lock(mutex_);
        for (auto& [key, path] : files) {
            auto [it, added] = jobs_.try_emplace(key);
            if (added) it->second.path = std::move(path);
            order_.push_back(key);
        }
        std::sort(order_.begin(), order_.end());
    }
    // Started only after order_ is filled and sorted, since the thread reads it without the lock.
    worker_ = std::thread([this] {
        for (const std::string& key : order_) {
            if (stop_) return;
            std::unique_lock lock(mutex_);
            Job& j = jobs_[key];
            // A job being decoded elsewhere is skipped, not waited for.
            if (j.state == State::Queued) decode(lock, j);
        }
    });
}

}  // namespace rz
