// The table of save faults that the robustness tests run saves into: each arms one fault
// through the file layer's test switch or the machine itself (a tmpfs of a few pages,
// the process's file-size limit, permission bits that count even for root) and hands back
// a guard whose destruction takes the fault away again.
#pragma once
#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/services/Files.h"
#include "robustness/support/FileAccessRights.h"
#include "robustness/support/SmallDisk.h"

namespace rztest {

namespace saveFaults {

namespace fs = std::filesystem;
using Stage = rz::FileFaults::Stage;

// Where a fault lives while the save runs; the guard's destruction takes it away again.
struct Place {
    rz::Engine& engine;
    std::string dataDir;
    rztest::SmallDisk* disk;  // set when the case asked for a small file system
};
using Guard = std::shared_ptr<void>;

struct Fault {
    std::string name;
    std::function<Guard(Place&)> arm;
    std::string why;          // fragment of the error and of the debug log
    bool smallDisk = false;   // the data directory is a tmpfs of a few pages
    // The fault also stops the preferences file (some 40 bytes); a byte limit above that
    // lets it through, and the test then checks that it went through whole.
    bool stopsSmallWrites = true;
    long long byteLimit = -1;  // the switch's byte limit, for byte-limit cases
};

inline void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

inline Guard switchGuard(rz::Engine& e) {
    return Guard(nullptr, [&e](void*) { e.files().faults() = rz::FileFaults{}; });
}

inline Fault stageFault(const std::string& name, Stage stage, const std::string& why) {
    return {name,
            [stage](Place& p) {
                p.engine.files().faults().failAt = stage;
                return switchGuard(p.engine);
            },
            why};
}

inline Fault byteLimit(const std::string& name, long long limit) {
    return {name,
            [limit](Place& p) {
                p.engine.files().faults().byteLimit = limit;
                return switchGuard(p.engine);
            },
            "No space left on device", false, /*stopsSmallWrites=*/limit < 30, limit};
}

inline std::vector<Fault> faults() {
    std::vector<Fault> v;
    v.push_back(stageFault("FailsOnCreate", Stage::Create, "cannot create"));
    v.push_back(stageFault("FailsPartWayThroughTheWrite", Stage::WritePartway, "cannot write"));
    v.push_back(stageFault("FailsOnFlush", Stage::Flush, "cannot flush"));
    v.push_back(stageFault("FailsOnRename", Stage::Rename, "cannot replace"));
    v.push_back(byteLimit("DiskFullBeforeTheFirstByte", 0));
    v.push_back(byteLimit("DiskFullInsideTheHeader", 10));
    v.push_back(byteLimit("DiskFullInsideTheSlots", 110));
    v.push_back(byteLimit("DiskFullBeforeTheEndRecord", 466));
    v.push_back({"ReadOnlyDataDirectory",
                 [](Place& p) {
                     fs::permissions(p.dataDir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
                     auto caps = std::make_shared<rztest::WithoutAccessOverride>();
                     EXPECT_TRUE(caps->ok()) << caps->error();
                     const std::string d = p.dataDir;
                     return Guard(nullptr, [d, caps](void*) mutable {
                         caps.reset();
                         fs::permissions(d, fs::perms::owner_all, fs::perm_options::add);
                     });
                 },
                 "Permission denied"});
    v.push_back({"FileSizeLimitOfTheProcess",
                 [](Place&) {
                     auto saved = std::make_shared<rlimit>();
                     getrlimit(RLIMIT_FSIZE, saved.get());
                     std::signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG instead
                     rlimit small = *saved;
                     small.rlim_cur = 20;
                     setrlimit(RLIMIT_FSIZE, &small);
                     return Guard(nullptr, [saved](void*) {
                         setrlimit(RLIMIT_FSIZE, saved.get());
                         std::signal(SIGXFSZ, SIG_DFL);
                     });
                 },
                 "File too large"});
    v.push_back({"RealDiskFull",
                 [](Place& p) {
                     // Fill the small file system to its last page.
                     const std::string filler = p.dataDir + "/filler";
                     {
                         std::ofstream f(filler, std::ios::binary);
                         const std::string page(4096, 'x');
                         for (int i = 0; i < 1024 && f; ++i) {
                             f.write(page.data(), static_cast<std::streamsize>(page.size()));
                             f.flush();
                         }
                     }
                     return Guard(nullptr, [filler](void*) { fs::remove(filler); });
                 },
                 "No space left on device", /*smallDisk=*/true});
    v.push_back({"ReadOnlyFileSystem",
                 [](Place& p) {
                     EXPECT_TRUE(p.disk->setReadOnly(true));
                     rztest::SmallDisk* disk = p.disk;
                     return Guard(nullptr, [disk](void*) { disk->setReadOnly(false); });
                 },
                 "Read-only file system", true});
    return v;
}

}  // namespace saveFaults

}  // namespace rztest
