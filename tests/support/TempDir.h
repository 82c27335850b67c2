// A fresh temporary directory per test, removed afterwards (tests run in parallel).
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

namespace rztest {

class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "razuvad-test-XXXXXX").string();
        // mkdtemp fills in the X's inside tmpl and returns a pointer to that same buffer, so the
        // name is copied into path_ before tmpl goes.
        char* p = mkdtemp(tmpl.data());
        path_ = p ? p : "";
    }
    ~TempDir() {
        std::error_code ec;
        // Owner rights come back first, since a directory left read-only could not be emptied.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace rztest
