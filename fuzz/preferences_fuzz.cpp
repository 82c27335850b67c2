// libFuzzer target: any bytes as the text of the preferences file, through the decoder
// alone (fast); preferences_file_fuzz.cpp takes the same inputs through the real load.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "PreferencesChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string broken = rzfuzz::checkPreferencesDecode(std::string(reinterpret_cast<const char*>(data), size));
    if (!broken.empty()) {
        std::fprintf(stderr, "preferences decoder: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
