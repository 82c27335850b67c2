// The saved-wheel list keeps what its file carries: capacity growth 0, 4, 8, 16 ... that
// never shrinks, and the modification counter of every content change.
#include <gtest/gtest.h>

#include "state/SavedWheel.h"

namespace {

using rz::SavedWheel;

TEST(SavedWheel, CapacityDoublesFromFourAndNeverShrinks) {
    SavedWheel w;
    EXPECT_EQ(w.capacity(), 0);
    std::vector<int> seen;
    for (int i = 0; i < 17; ++i) {
        w.Add(std::to_string(i + 1));
        seen.push_back(w.capacity());
    }
    EXPECT_EQ(seen, (std::vector<int>{4, 4, 4, 4, 8, 8, 8, 8, 16, 16, 16, 16, 16, 16, 16, 16, 32}));
    w.RemoveAt(0);
    w.Clear();
    EXPECT_EQ(w.capacity(), 32);
    w.Add("9");
    EXPECT_EQ(w.capacity(), 32);
}

TEST(SavedWheel, CounterCountsEveryChangeAndNothingElse) {
    SavedWheel w;
    w.Add("12");
    w.Add("40");
    w.Add("7");
    EXPECT_EQ(w.version(), 3);
    EXPECT_FALSE(w.Remove("99"));  // nothing removed, nothing counted
    EXPECT_FALSE(w.RemoveAt(3));
    EXPECT_EQ(w.version(), 3);
    EXPECT_TRUE(w.Remove("40"));
    EXPECT_EQ(w.items(), (std::vector<std::string>{"12", "7"}));
    EXPECT_EQ(w.version(), 4);
    EXPECT_TRUE(w.Contains("7"));
    EXPECT_EQ(w.IndexOf("7"), 1);
    EXPECT_EQ(w.version(), 4);
    w.Clear();
    EXPECT_EQ(w.version(), 5);
    w.Clear();  // clearing an empty list still counts, as the list type of the file format does
    EXPECT_EQ(w.version(), 6);
}

TEST(SavedWheel, RemoveTakesTheFirstEqualText) {
    SavedWheel w;
    for (const char* t : {"5", "6", "5"}) w.Add(t);
    w.Remove("5");
    EXPECT_EQ(w.items(), (std::vector<std::string>{"6", "5"}));
}

TEST(SavedWheel, RestoredListKeepsFileCapacityAndCounter) {
    const SavedWheel w = SavedWheel::restore({"1", "2"}, 8, 41);
    EXPECT_EQ(w.capacity(), 8);
    EXPECT_EQ(w.version(), 41);
    EXPECT_EQ(SavedWheel::restore({"1", "2", "3"}, 1, 0).capacity(), 3);
}

TEST(SavedWheel, CounterWrapsInsteadOfOverflowing) {
    SavedWheel w = SavedWheel::restore({}, 0, 2147483647);
    w.Add("1");
    EXPECT_EQ(w.version(), -2147483647 - 1);
}

}  // namespace
