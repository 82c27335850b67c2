// Command-line options of the razuvad binary.
#pragma once
#include <string>
#include <vector>

#include "platform/core/EngineOptions.h"

namespace rz {

struct AppOptions {
    EngineOptions engine;
    std::string script;  // --script FILE (headless runs)
    bool help = false;

    // Parses argv; false with a message in `error` on a bad option.
    static bool parse(const std::vector<std::string>& args, AppOptions& out, std::string& error);
    static const char* usage();
};

}  // namespace rz
