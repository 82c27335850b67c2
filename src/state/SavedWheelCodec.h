// The byte form of a saved wheel: one list object in the remoting binary record format
// (MS-NRBF), exactly the shape the app's files have always had: header, the list class
// record with members _items/_size/_version, the element array, the end record.
// Pure functions on byte vectors; SavedWheelFile puts them on the data directory.
//
// The decoder is the first code that touches bytes someone else may have written or
// damaged. It never reads past the end, never allocates more than the input justifies
// (capacity is a number it checks, not a size it allocates) and never loops longer than
// the input is long; every departure from the shape is an error naming the byte offset.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "state/SavedWheel.h"

namespace rz {

class SavedWheelCodec {
public:
    using Bytes = std::vector<unsigned char>;

    // Largest capacity a saved wheel may declare. The catalogue has 436 teams; a file that
    // claims far more slots is damaged, even when a null run makes the slots cheap.
    static constexpr std::int32_t MaxCapacity = 1 << 20;
    // Largest total of the elements' texts. A member reference costs five bytes of file but
    // hands back a copy of the text it names, so a small file could otherwise ask for
    // terabytes (one long text and a million references to it).
    static constexpr std::size_t MaxElementBytes = std::size_t{16} << 20;

    struct Decoded {
        bool ok = false;
        SavedWheel wheel;
        std::string error;  // empty when ok
    };

    // Strings are written one record each, ids from 3 up, followed by one null-run record
    // for the slots between the size and the capacity.
    static Bytes encode(const SavedWheel& wheel);
    static Decoded decode(const Bytes& bytes);

    // Length prefix of a text: 7 bits a byte, lowest group first, 1 to 5 bytes.
    static void writeLengthPrefix(Bytes& out, std::uint32_t length);
};

}  // namespace rz
