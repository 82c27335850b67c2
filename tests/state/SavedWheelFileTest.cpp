// Saved wheels on disk: a write that fails at any stage leaves the previous file whole and
// reports the error; a failed read leaves the file as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Engine.h"
#include "platform/services/FileFaults.h"
#include "platform/services/Files.h"
#include "state/SavedWheelCodec.h"
#include "state/SavedWheelFile.h"
#include "support/EngineFixture.h"

namespace {

using rz::SavedWheel;
using rz::SavedWheelFile;
using Stage = rz::FileFaults::Stage;

// A file that can't be opened gives an empty vector, so a missing file never equals the bytes of a
// saved wheel.
std::vector<unsigned char> slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SavedWheelFileTest : public ::testing::Test {
protected:
    // `dir` has to come before `engine`: members are built in this order, and the engine's options
    // are made from it. It also outlives the engine, since destruction runs in reverse.
    rztest::TempDir dir;
    rz::Engine engine{rztest::testOptions(dir)};
};

TEST_F(SavedWheelFileTest, WriteThenReadGivesTheSameList) {
    SavedWheel w;
    for (const char* t : {"12", "40", "7", "436"}) w.Add(t);
    // The removal makes the counter differ from the number of items, so the comparison covers more
    // than a freshly filled list.
    w.Remove("40");
    ASSERT_TRUE(SavedWheelFile::BinarySerialize(engine, w, "arr3.bin").ok);
    // The file holds exactly the codec's bytes, with nothing added around them.
    EXPECT_EQ(slurp(dir.file("arr3.bin")), rz::SavedWheelCodec::encode(w));
    const auto r = SavedWheelFile::BinaryDeserialize(engine, "arr3.bin");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.wheel, w);
}

TEST_F(SavedWheelFileTest, InterruptedWriteLeavesTheOldFileWhole) {
    SavedWheel old;
    old.Add("1");
    ASSERT_TRUE(SavedWheelFile::BinarySerialize(engine, old, "arr1.bin").ok);
    // These bytes are the reference for every fault below; the old wheel must still be there after
    // each one.
    const auto before = slurp(dir.file("arr1.bin"));

    SavedWheel next;
    // Even an empty wheel takes 105 bytes, so these forty entries are sure to run into the 50-byte
    // limit.
    for (int i = 100; i < 140; ++i) next.Add(std::to_string(i));
    struct Fault { Stage stage; long long byteLimit; };
    // Four faults strike at a named stage. The last names no stage and relies on the byte limit
    // alone.
    for (const Fault f : {Fault{Stage::Create, -1}, Fault{Stage::WritePartway, -1}, Fault{Stage::Flush, -1},
                          Fault{Stage::Rename, -1}, Fault{Stage::None, 50}}) {
        // Faults stay set on the engine until replaced, so each pass clears the previous one
        // before setting its own.
        engine.files().faults() = rz::FileFaults{};
        engine.files().faults().failAt = f.stage;
        engine.files().faults().byteLimit = f.byteLimit;
        const rz::FileResult r = SavedWheelFile::BinarySerialize(engine, next, "arr1.bin");
        EXPECT_FALSE(r.ok) << static_cast<int>(f.stage);
        EXPECT_FALSE(r.error.empty());
        EXPECT_EQ(slurp(dir.file("arr1.bin")), before) << static_cast<int>(f.stage);
        // Equal bytes could still be unreadable to the app, so the old wheel is also loaded
        // through the normal path.
        const auto back = SavedWheelFile::BinaryDeserialize(engine, "arr1.bin");
        ASSERT_TRUE(back.ok) << back.error;
        EXPECT_EQ(back.wheel, old);
    }
    engine.files().faults() = rz::FileFaults{};
    EXPECT_TRUE(engine.log().contains("saved wheel not written"));
    // No temporary file is left beside the slot file.
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_TRUE(e.path().filename() == "arr1.bin" || e.path().filename() == "preferences.json")
            << e.path();
}

TEST_F(SavedWheelFileTest, MissingAndMalformedFilesAreErrorsAndStayUntouched) {
    const auto missing = SavedWheelFile::BinaryDeserialize(engine, "arr2.bin");
    EXPECT_FALSE(missing.ok);
    // A file that isn't there is marked apart from a damaged one, for which `missing` stays false
    // below.
    EXPECT_TRUE(missing.missing);

    {
        // The block closes the stream, so the text is on disk before it is read back.
        std::ofstream out(dir.file("arr2.bin"), std::ios::binary);
        out << "not a saved wheel";
    }
    const auto before = slurp(dir.file("arr2.bin"));
    const auto bad = SavedWheelFile::BinaryDeserialize(engine, "arr2.bin");
    EXPECT_FALSE(bad.ok);
    EXPECT_FALSE(bad.missing);
    EXPECT_NE(bad.error.find("arr2.bin"), std::string::npos) << bad.error;
    EXPECT_TRUE(engine.log().contains("arr2.bin is malformed"));
    // A failed read must neither delete nor rewrite the damaged file.
    EXPECT_EQ(slurp(dir.file("arr2.bin")), before);
}

}  // namespace
