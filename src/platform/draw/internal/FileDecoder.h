// File pictures (PNG, SVG) decoded once each, kept for the life of the texture cache that owns
// this: by a background thread that works through every file sprite from the first drawn
// frame on, or by the thread that needs one first (then the other finds it done).
#pragma once
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Image.h"

namespace rz {

class FileDecoder {
public:
    FileDecoder() = default;
    ~FileDecoder();
    FileDecoder(const FileDecoder&) = delete;
    FileDecoder& operator=(const FileDecoder&) = delete;

    // The picture of sprite `key` from `path`, straight-alpha RGBA (empty when it cannot be
    // read): decoded now on this thread unless another has it, then waited for. The reference
    // stays valid while the decoder lives. Any thread.
    const Image& picture(const std::string& key, const std::string& path);
    // Starts the background thread on these (key, path) pairs, in key order; once.
    void start(std::vector<std::pair<std::string, std::string>> files);
    bool started() const { return worker_.joinable(); }
    // A file's picture as a straight-alpha RGBA Image; empty when it cannot be read.
    static Image decodeFile(const std::string& path);

private:
    enum class State { Queued, Working, Done };
    struct Job {
        std::string path;
        State state = State::Queued;
        Image image;
    };
    // Decodes a queued job with `lock` let go meanwhile; jobs are never erased, so `j` stays valid.
    void decode(std::unique_lock<std::mutex>& lock, Job& j);
    std::mutex mutex_;
    std::condition_variable done_;
    std::unordered_map<std::string, Job> jobs_;
    std::vector<std::string> order_;  // what the background thread works through
    std::atomic<bool> stop_{false};
    std::thread worker_;
};

}  // namespace rz
