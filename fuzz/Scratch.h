// Scratch files of the file-layer fuzz targets and their corpus replay: a directory of this
// process (on /dev/shm when there is one, so the many small writes stay in memory), a guard
// that empties it again, and writing one input into it as a named file.
#pragma once
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace rzfuzz {

// Made on first use, removed with everything in it when the process ends.
struct ScratchDir {
    std::string path;
    explicit ScratchDir(const std::string& name) {
        std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        path = base + "/" + name + "-XXXXXX";
        if (!mkdtemp(path.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// Empties `dir` when it goes out of scope, so each input starts on an empty directory.
struct EmptyOnExit {
    const std::string& dir;
    ~EmptyOnExit() {
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(dir, ec)) std::filesystem::remove_all(e.path(), ec);
    }
};

// Writes `text` as dir/name; false when it could not be written.
inline bool writeScratchFile(const std::string& dir, const std::string& name, const std::string& text) {
    std::ofstream out(dir + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return static_cast<bool>(out);
}

// Stops the fuzzer with the broken rule named, so the input is kept as a crash.
inline void require(const std::string& broken, const char* what) {
    if (broken.empty()) return;
    std::fprintf(stderr, "%s: %s\n", what, broken.c_str());
    std::abort();
}

}  // namespace rzfuzz
