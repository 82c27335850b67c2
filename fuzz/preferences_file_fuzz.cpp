// libFuzzer target: any bytes as the preferences file, through the real load of the store
// on the file layer, in a scratch directory of this process (on /dev/shm when there is
// one, so the many small writes stay in memory). Slower than preferences_fuzz.cpp, which
// fuzzes the decoder alone.
#include <cstddef>
#include <cstdint>
#include <string>

#include "PreferencesChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    static const rzfuzz::ScratchDir dir("razuvad-prefs-fuzz");
    rzfuzz::require(rzfuzz::checkPreferencesLoad(dir.path, text), "preferences load");
    return 0;
}
