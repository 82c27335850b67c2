// libFuzzer target: any bytes as the app's settings file (config.json), through the decoder
// and through the real load on the file layer in a scratch directory (on /dev/shm when
// there is one).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ConfigChecks.h"

namespace {

// Made on first use, removed with everything in it when the process ends.
struct ScratchDir {
    std::string path;
    ScratchDir() {
        std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        path = base + "/razuvad-config-fuzz-XXXXXX";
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

void require(const std::string& broken, const char* what) {
    if (broken.empty()) return;
    std::fprintf(stderr, "settings file %s: %s\n", what, broken.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchDir dir;
    const std::string text(reinterpret_cast<const char*>(data), size);
    require(rzfuzz::checkConfigDecode(text), "decoder");
    require(rzfuzz::checkConfigLoad(dir.path, text), "load");
    return 0;
}
