// A whole file's bytes as a string (empty when it cannot be read): what the tests compare saved
// files by.
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace rztest {

inline std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace rztest
