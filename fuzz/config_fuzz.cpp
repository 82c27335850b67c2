// libFuzzer target: any bytes as the app's settings file (config.json), through the decoder
// and through the real load on the file layer in a scratch directory (on /dev/shm when
// there is one).
#include <cstddef>
#include <cstdint>
#include <string>

#include "ConfigChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const rzfuzz::ScratchDir dir("razuvad-config-fuzz");
    const std::string text(reinterpret_cast<const char*>(data), size);
    rzfuzz::require(rzfuzz::checkConfigDecode(text), "settings file decoder");
    rzfuzz::require(rzfuzz::checkConfigLoad(dir.path, text), "settings file load");
    return 0;
}
