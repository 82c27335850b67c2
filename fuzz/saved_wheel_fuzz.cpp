// libFuzzer target: any bytes as a saved-wheel file. The reader must never crash, hang or
// over-allocate (the sanitizers and libFuzzer's limits watch that), must explain every
// rejection, and whatever it accepts must survive a save and a load unchanged.
#include <cstdio>
#include <cstdlib>

#include "SavedWheelChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string broken = rzfuzz::checkSavedWheelBytes(data, size);
    if (!broken.empty()) {
        std::fprintf(stderr, "saved-wheel reader: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
