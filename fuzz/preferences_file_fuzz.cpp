// libFuzzer target: any bytes as the preferences file, through the real load of the store
// on the file layer, in a scratch directory of this process (on /dev/shm when there is
// one, so the many small writes stay in memory). Slower than preferences_fuzz.cpp, which
// fuzzes the decoder alone.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "PreferencesChecks.h"

namespace {

// Made on first use, removed with everything in it when the process ends.
struct ScratchDir {
    std::string path;
    ScratchDir() {
        std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        path = base + "/razuvad-prefs-fuzz-XXXXXX";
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

const std::string& scratchDir() {
    static const ScratchDir dir;
    return dir.path;
}

void require(const std::string& broken, const char* what) {
    if (broken.empty()) return;
    std::fprintf(stderr, "preferences %s: %s\n", what, broken.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    require(rzfuzz::checkPreferencesLoad(scratchDir(), text), "load");
    return 0;
}
