// The saved-wheel byte format: the known examples byte for byte, every record kind the
// reader must understand, a table of damaged streams that must each be an error, and a
// mutation loop over valid files that must never crash, hang or accept garbage silently.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "state/SavedWheel.h"
#include "state/SavedWheelCodec.h"

namespace {

using rz::SavedWheel;
using rz::SavedWheelCodec;
using Bytes = SavedWheelCodec::Bytes;

// Anything but 0-9 and a-f is skipped, so spaces are free, but capital digits would be lost
// without notice. `hi` holds the first digit of a pair, or -1 between pairs: "1c" sets it to 1,
// then pushes 1 * 16 + 12 = 28. A single digit left at the end is dropped.
Bytes hex(const std::string& s) {
    Bytes out;
    int hi = -1;
    for (char c : s) {
        int v;
        if (c >= '0' && c <= '9') v = c - '0';
        else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
        else continue;
        if (hi < 0) hi = v;
        else { out.push_back(static_cast<unsigned char>(hi * 16 + v)); hi = -1; }
    }
    return out;
}

// Everything before the element array's slots, for a list of `size` elements.
Bytes prefix(std::int32_t size, std::int32_t capacity, std::int32_t version = 0) {
    // The version goes in through restore; size and capacity are patched in afterwards, because
    // damaged streams need values that no real list has, such as a size of 5 with a capacity of 4.
    SavedWheel w = SavedWheel::restore({}, 0, version);
    Bytes b = SavedWheelCodec::encode(w);  // 105 bytes: ... array header, end record
    b.pop_back();                          // end record
    auto put = [&](std::size_t at, std::int32_t v) {
        // Integers are stored lowest byte first. The cast to unsigned makes the shifts well
        // defined for negative values, so -1 becomes ff ff ff ff.
        for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xff);
    };
    // 104 bytes are left here: the size takes offsets 87 to 90, the version 91 to 94 and the array
    // header 95 to 103, with the capacity in its last four bytes.
    put(b.size() - 17, size);  // _size sits before _version and the 9-byte array header
    put(b.size() - 4, capacity);
    return b;
}

// The end record isn't added automatically; callers finish with 0b themselves.
void append(Bytes& b, const std::string& hexText) {
    Bytes more = hex(hexText);
    b.insert(b.end(), more.begin(), more.end());
}

// This serves as the expected encoder output, as decoder input and as the base of the malformed
// cases. Those patch it at fixed offsets such as 17, 80 and 96, so inserting or removing a byte
// here moves their targets.
const char* Example129 =
    "00 01 00 00 00 ff ff ff ff 01 00 00 00 00 00 00 00"
    "04 01 00 00 00 1c 53 79 73 74 65 6d 2e 43 6f 6c 6c 65 63 74 69 6f 6e 73 2e 41 72 72 61 79 4c 69 73 74"
    "03 00 00 00 06 5f 69 74 65 6d 73 05 5f 73 69 7a 65 08 5f 76 65 72 73 69 6f 6e 05 00 00 08 08"
    "09 02 00 00 00 03 00 00 00 03 00 00 00"
    "10 02 00 00 00 04 00 00 00"
    "06 03 00 00 00 02 31 32 06 04 00 00 00 02 34 30 06 05 00 00 00 01 37 0a"
    "0b";

// Three Adds to a new list leave capacity 4 and counter 3, so one slot stays empty and is written
// as a null record.
SavedWheel threeTeams() {
    SavedWheel w;
    w.Add("12");
    w.Add("40");
    w.Add("7");
    return w;
}

TEST(SavedWheelCodec, ThreeTextsWithCapacityFourAndCounterThreeAreTheKnown129Bytes) {
    const SavedWheel w = threeTeams();
    // Capacity and counter are part of the bytes. Checking them first shows whether a later
    // mismatch comes from the list or from the codec.
    ASSERT_EQ(w.capacity(), 4);
    ASSERT_EQ(w.version(), 3);
    const Bytes bytes = SavedWheelCodec::encode(w);
    EXPECT_EQ(bytes.size(), 129u);
    EXPECT_EQ(bytes, hex(Example129));
}

TEST(SavedWheelCodec, NeverFilledListIs105BytesWithNoSlots) {
    const Bytes bytes = SavedWheelCodec::encode(SavedWheel{});
    // This is fatal because the slice below steps back ten bytes from the end, which would be
    // invalid on a shorter result.
    ASSERT_EQ(bytes.size(), 105u);
    // The element array's header (id 2, length 0) is followed directly by the end record.
    EXPECT_EQ(Bytes(bytes.end() - 10, bytes.end()), hex("10 02 00 00 00 00 00 00 00 0b"));
    const auto back = SavedWheelCodec::decode(bytes);
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_TRUE(back.wheel.empty());
    EXPECT_EQ(back.wheel.capacity(), 0);
}

TEST(SavedWheelCodec, The129ByteExampleReadsBack) {
    const auto d = SavedWheelCodec::decode(hex(Example129));
    ASSERT_TRUE(d.ok) << d.error;
    EXPECT_EQ(d.wheel.items(), (std::vector<std::string>{"12", "40", "7"}));
    EXPECT_EQ(d.wheel.capacity(), 4);
    EXPECT_EQ(d.wheel.version(), 3);
}

struct NullRunCase {
    int emptySlots;
    const char* tail;  // the bytes after the one element's string record
};

// GoogleTest finds this function by its name and signature and uses it to show the parameter in
// failure messages.
void PrintTo(const NullRunCase& c, std::ostream* os) { *os << c.emptySlots << " empty slots"; }

class NullRuns : public ::testing::TestWithParam<NullRunCase> {};

TEST_P(NullRuns, EmptySlotsAfterTheElementsAreOneRunRecord) {
    const auto& c = GetParam();
    // The one element takes one slot, so 300 empty slots need a capacity of 301, and the run count
    // 300 is written as 2c 01 00 00.
    const SavedWheel w = SavedWheel::restore({"5"}, 1 + c.emptySlots, 1);
    const Bytes bytes = SavedWheelCodec::encode(w);
    // The version passed here must equal the one given to restore above, since it is part of the
    // compared bytes.
    Bytes expected = prefix(1, 1 + c.emptySlots, 1);
    append(expected, "06 03 00 00 00 01 35");
    append(expected, c.tail);
    append(expected, "0b");
    EXPECT_EQ(bytes, expected);
    const auto back = SavedWheelCodec::decode(bytes);
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.wheel.items(), std::vector<std::string>{"5"});
    EXPECT_EQ(back.wheel.capacity(), 1 + c.emptySlots);
}

// The values sit on both sides of each change of record: nothing for 0, 0a for a single slot, 0d
// with a one-byte count from 2 to 255, and 0e with a four-byte count from 256.
INSTANTIATE_TEST_SUITE_P(SavedWheelCodec, NullRuns,
                         ::testing::Values(NullRunCase{0, ""}, NullRunCase{1, "0a"}, NullRunCase{2, "0d 02"},
                                           NullRunCase{255, "0d ff"}, NullRunCase{256, "0e 00 01 00 00"},
                                           NullRunCase{300, "0e 2c 01 00 00"}),
                         [](const ::testing::TestParamInfo<NullRunCase>& i) {
                             // Test names can't contain spaces, so the PrintTo text can't be used
                             // here. The slot count keeps the names distinct.
                             return "EmptySlots" + std::to_string(i.param.emptySlots);
                         });

TEST(SavedWheelCodec, LengthPrefixesUseSevenBitGroups) {
    struct Case { std::uint32_t n; const char* bytes; };
    // The lowest seven bits come first, and the high bit says that another byte follows. For 200
    // the low group is 72, written with the high bit as c8, and the remaining 1 becomes 01. The
    // values 127 and 128 sit on either side of the change from one byte to two.
    for (const Case& c : {Case{0, "00"}, Case{127, "7f"}, Case{128, "80 01"}, Case{200, "c8 01"},
                          Case{16384, "80 80 01"}, Case{0x7fffffff, "ff ff ff ff 07"}}) {
        Bytes out;
        SavedWheelCodec::writeLengthPrefix(out, c.n);
        EXPECT_EQ(out, hex(c.bytes)) << c.n;
    }
    // A 200-byte text round-trips through its two-byte prefix.
    const SavedWheel w = SavedWheel::restore({std::string(200, '9')}, 1, 1);
    // Capacity 1 leaves no empty slot, so the stream ends with the two prefix bytes, 200 text
    // bytes and the end record. That is what lets the prefix be found by counting back from the
    // end.
    const Bytes b = SavedWheelCodec::encode(w);
    EXPECT_EQ(b[b.size() - 1 - 200 - 2], 0xc8);
    EXPECT_EQ(b[b.size() - 1 - 200 - 1], 0x01);
    const auto d = SavedWheelCodec::decode(b);
    ASSERT_TRUE(d.ok) << d.error;
    EXPECT_EQ(d.wheel[0], std::string(200, '9'));
}

TEST(SavedWheelCodec, MemberReferenceResolvesToTheEarlierText) {
    Bytes b = prefix(3, 4);
    // The third slot holds no text of its own but refers to id 3, the record of "12". The null
    // after it fills the fourth slot.
    append(b, "06 03 00 00 00 02 31 32  06 04 00 00 00 02 34 30  09 03 00 00 00  0a 0b");
    const auto d = SavedWheelCodec::decode(b);
    ASSERT_TRUE(d.ok) << d.error;
    EXPECT_EQ(d.wheel.items(), (std::vector<std::string>{"12", "40", "12"}));
}

TEST(SavedWheelCodec, SizeThreeCapacityEightReadsExactlyThreeElements) {
    // The slots add up to the full capacity: four texts, one reference and a run of three nulls
    // make eight. Only the size then decides what becomes an element.
    Bytes b = prefix(3, 8);
    // Slots after _size are ignored, whatever they hold.
    append(b, "06 03 00 00 00 01 31  06 04 00 00 00 01 32  06 05 00 00 00 01 33  06 06 00 00 00 01 34"
              "09 03 00 00 00  0d 03  0b");
    const auto d = SavedWheelCodec::decode(b);
    ASSERT_TRUE(d.ok) << d.error;
    EXPECT_EQ(d.wheel.items(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(d.wheel.capacity(), 8);
}

TEST(SavedWheelCodec, LongerTextsAndManyElementsRoundTrip) {
    SavedWheel w;
    for (int i = 1; i <= 436; ++i) w.Add(std::to_string(i));
    // Removing from the middle moves the later entries and leaves a counter that no longer equals
    // the number of elements.
    w.RemoveAt(10);
    // The literal is split before the e because a hex escape takes in every hex digit that
    // follows, and \xa7e wouldn't fit in one char. The two escaped bytes are a single UTF-8
    // letter.
    w.Add("Fenerbah\xc3\xa7" "e");
    const auto d = SavedWheelCodec::decode(SavedWheelCodec::encode(w));
    ASSERT_TRUE(d.ok) << d.error;
    EXPECT_EQ(d.wheel, w);
}

// `message` ties each case to its intended error, so a stream that is refused for some other
// reason still fails the test.
struct Malformed {
    const char* name;
    Bytes bytes;
    const char* message;  // a fragment of the expected error
};

// Cases either patch a copy of the 129-byte example or put hand-written slots behind prefix(). The
// rest of the stream is kept consistent where possible, so that the decoder reaches the intended
// fault and doesn't stop at an earlier one.
std::vector<Malformed> malformedCases() {
    const Bytes good = hex(Example129);
    std::vector<Malformed> v;
    v.push_back({"empty file", {}, "empty"});
    v.push_back({"truncated in the header", Bytes(good.begin(), good.begin() + 9), "ends inside"});
    v.push_back({"truncated in the class name", Bytes(good.begin(), good.begin() + 30), "remain"});
    // Six bytes less cuts into the third text's record, inside its object id.
    v.push_back({"truncated in the slots", Bytes(good.begin(), good.end() - 6), "ends"});
    v.push_back({"missing end record", Bytes(good.begin(), good.end() - 1), "ends before"});
    {
        // Edits are made on a copy, since `good` has to stay intact for the cases after this one.
        Bytes b = good;
        b.push_back(0x00);
        v.push_back({"trailing garbage", b, "trailing"});
    }
    {
        Bytes b = good;
        b[0] = 0x01;
        v.push_back({"not a stream header", b, "stream header"});
    }
    {
        Bytes b = good;
        b[9] = 2;
        v.push_back({"wrong major version", b, "major version"});
    }
    {
        Bytes b = good;
        b[40] = 'X';
        v.push_back({"another class", b, "class name"});
    }
    {
        Bytes b = good;
        b[17] = 5;
        v.push_back({"class record with a library", b, "expected the list record"});
    }
    {
        Bytes b = good;
        b[60] = 'X';
        v.push_back({"wrong member name", b, "member name"});
    }
    {
        Bytes b = good;
        b[80] = 0x09;  // _size declared as an unsigned byte
        v.push_back({"wrong member type", b, "primitive type of _size"});
    }
    {
        // A run record claims all two billion slots in five bytes, so the length of the file can't
        // expose the capacity; it takes an explicit limit.
        Bytes b = prefix(0, 2000000000);
        append(b, "0e 00 94 35 77 0b");
        v.push_back({"capacity of two billion", b, "exceeds the limit"});
    }
    {
        Bytes b = prefix(0, -1);
        append(b, "0b");
        v.push_back({"negative capacity", b, "negative"});
    }
    {
        // One text and a run of three fill the four slots correctly, which leaves the size of 5 as
        // the only fault.
        Bytes b = prefix(5, 4);
        append(b, "06 03 00 00 00 01 31 0d 03 0b");
        v.push_back({"size larger than capacity", b, "larger than the capacity"});
    }
    {
        Bytes b = prefix(-1, 4);
        append(b, "0d 04 0b");
        v.push_back({"negative size", b, "negative"});
    }
    {
        // All five ff bytes have the high bit set and so ask for a sixth byte, which a 32-bit
        // length never needs.
        Bytes b = prefix(1, 1);
        append(b, "06 03 00 00 00 ff ff ff ff ff 01 31 0b");
        v.push_back({"length prefix of six bytes", b, "longer than 5 bytes"});
    }
    {
        // The fifth byte, 0f, ends the prefix in time, but the value is 4294967295, above the
        // largest signed 32-bit number.
        Bytes b = prefix(1, 1);
        append(b, "06 03 00 00 00 ff ff ff ff 0f 31 0b");
        v.push_back({"length beyond 31 bits", b, "exceeds"});
    }
    {
        // This prefix is well formed and means 268435455, while only two bytes follow it.
        Bytes b = prefix(1, 1);
        append(b, "06 03 00 00 00 ff ff ff 7f 31 0b");
        v.push_back({"length beyond the file", b, "remain"});
    }
    {
        Bytes b = prefix(2, 2);
        append(b, "06 03 00 00 00 01 31 09 07 00 00 00 0b");
        v.push_back({"reference to an unknown id", b, "unknown object id 7"});
    }
    {
        // Id 3 does exist, but its record comes after the reference. References resolve only to
        // records already read.
        Bytes b = prefix(2, 2);
        append(b, "09 03 00 00 00 06 03 00 00 00 01 31 0b");
        v.push_back({"forward reference", b, "unknown object id 3"});
    }
    {
        // Id 2 is known by now, as it is the array's own, so the error concerns the kind of object
        // and not an unknown id.
        Bytes b = prefix(1, 1);
        append(b, "09 02 00 00 00 0b");
        v.push_back({"reference to the array itself", b, "not a text"});
    }
    {
        Bytes b = prefix(1, 1);
        append(b, "08 08 07 00 00 00 0b");
        v.push_back({"non-string element (typed int32)", b, "not a text"});
    }
    {
        Bytes b = prefix(1, 1);
        append(b, "10 09 00 00 00 00 00 00 00 0b");
        v.push_back({"nested array element", b, "not a text"});
    }
    {
        // Hex 63 is 99, the decimal form used in the message.
        Bytes b = prefix(1, 1);
        append(b, "63 0b");
        v.push_back({"unknown record type", b, "unknown record type 99"});
    }
    {
        // The null is the second slot and the size is 2, so an element would have no text. The
        // null in the fourth slot would be fine.
        Bytes b = prefix(2, 4);
        append(b, "06 03 00 00 00 01 31 0a 06 04 00 00 00 01 32 0a 0b");
        v.push_back({"empty slot inside the size", b, "empty but lies within _size"});
    }
    {
        Bytes b = prefix(0, 4);
        append(b, "0d 05 0b");
        v.push_back({"null run past the capacity", b, "overruns"});
    }
    {
        // The run of four after the empty run fills the array, so the slot count alone would not
        // reveal the zero.
        Bytes b = prefix(0, 4);
        append(b, "0d 00 0d 04 0b");
        v.push_back({"null run of zero", b, "null run of 0"});
    }
    {
        Bytes b = prefix(0, 4);
        append(b, "0d 02 0b");
        v.push_back({"fewer slots than the capacity", b, "2 of 4 array slots"});
    }
    {
        Bytes b = prefix(2, 2);
        append(b, "06 03 00 00 00 01 31 06 03 00 00 00 01 32 0b");
        v.push_back({"duplicate object id", b, "used twice"});
    }
    {
        // The length is right, but c3 opens a two-byte character and 28 can't continue one.
        Bytes b = prefix(1, 1);
        append(b, "06 03 00 00 00 02 c3 28 0b");
        v.push_back({"text that is not UTF-8", b, "UTF-8"});
    }
    {
        Bytes b = good;
        b[1] = 7;  // root id no longer the list's id
        v.push_back({"root id is not the list", b, "root object id"});
    }
    {
        // Offset 96 is the lowest byte of the array's id, just after its record type at 95. The id
        // becomes 9 while _items still refers to 2.
        Bytes b = good;
        b[96] = 9;  // array record id differs from the _items reference
        v.push_back({"array id differs from the reference", b, "_items refers to"});
    }
    return v;
}

TEST(SavedWheelCodec, MalformedStreamsAreErrors) {
    for (const auto& c : malformedCases()) {
        const auto d = SavedWheelCodec::decode(c.bytes);
        EXPECT_FALSE(d.ok) << c.name;
        EXPECT_NE(d.error.find(c.message), std::string::npos) << c.name << ": " << d.error;
        // An error must not hand back the elements that were read before the fault.
        EXPECT_TRUE(d.wheel.empty()) << c.name;
    }
}

// Random byte flips, insertions, deletions and truncations of valid files: the decoder
// must return (no crash, no hang under the sanitizers) and anything it accepts must
// re-encode to a stream it reads back the same.
TEST(SavedWheelCodec, RandomMutationsNeverCrash) {
    // The fixed seed makes each run try the same mutations, so a failure can be repeated.
    std::mt19937 rng(20240611u);
    std::vector<Bytes> seeds = {hex(Example129), SavedWheelCodec::encode(SavedWheel{})};
    {
        SavedWheel w;
        for (int i = 0; i < 9; ++i) w.Add(std::to_string(i * 40 + 1));
        // "41" is the second of the texts 1, 41, 81 up to 321, so this seed has had an entry taken
        // out near the front.
        w.Remove("41");
        seeds.push_back(SavedWheelCodec::encode(w));
    }
    {
        // This seed adds records that the other seeds lack: a reference, and a long null run of
        // 297 slots (hex 129) that fills 300 after the three elements.
        Bytes b = prefix(3, 300);
        append(b, "06 03 00 00 00 01 31 09 03 00 00 00 06 04 00 00 00 02 34 30 0e 29 01 00 00 0b");
        seeds.push_back(b);
    }
    int accepted = 0;
    for (int round = 0; round < 20000; ++round) {
        Bytes b = seeds[static_cast<std::size_t>(round) % seeds.size()];
        const int edits = 1 + static_cast<int>(rng() % 4);
        // Deletions and truncations can empty the buffer, and the modulo below would then divide
        // by zero.
        for (int e = 0; e < edits && !b.empty(); ++e) {
            const std::size_t at = rng() % b.size();
            switch (rng() % 5) {
                case 0: b[at] = static_cast<unsigned char>(rng()); break;
                case 1: b[at] ^= static_cast<unsigned char>(1u << (rng() % 8)); break;
                case 2: b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), static_cast<unsigned char>(rng())); break;
                case 3: b.erase(b.begin() + static_cast<std::ptrdiff_t>(at)); break;
                // `at` is below the current size, so this can only shorten the buffer, down to
                // nothing when it is 0.
                default: b.resize(at); break;
            }
        }
        const auto d = SavedWheelCodec::decode(b);
        if (d.ok) {
            ++accepted;
            // Wheels are compared and not bytes: a mutation in a slot past the size is ignored on
            // reading, so encoding again may give a different stream.
            const auto again = SavedWheelCodec::decode(SavedWheelCodec::encode(d.wheel));
            ASSERT_TRUE(again.ok) << again.error;
            EXPECT_EQ(again.wheel, d.wheel);
        } else {
            EXPECT_FALSE(d.error.empty());
        }
    }
    // Some mutations (a changed text digit, the counter) leave a valid file.
    EXPECT_GT(accepted, 0);
}

}  // namespace
