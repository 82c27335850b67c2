/*
 * Converts a SavedWheel to and from a .NET binary stream: a header, one list object with three
 * members, the array of its elements and an end record. encode writes these in a fixed order, and
 * decode walks the same order with a Reader that only moves forward and keeps its first error.
 * decode accepts more than encode writes, such as texts repeated by reference or nulls split into
 * several runs. It checks ids, sizes and limits on the way and builds the wheel only after the
 * last byte has been accounted for.
 */
#include "state/SavedWheelCodec.h"

#include <cstring>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace rz {

namespace {

// The record types that encode writes and decode accepts; the other types known to recordName
// serve only for error messages.
constexpr unsigned char SerializedStreamHeader = 0;
constexpr unsigned char SystemClassWithMembersAndTypes = 4;
constexpr unsigned char BinaryObjectString = 6;
constexpr unsigned char MemberReference = 9;
constexpr unsigned char ObjectNull = 10;
constexpr unsigned char MessageEnd = 11;
constexpr unsigned char ObjectNullMultiple256 = 13;
constexpr unsigned char ObjectNullMultiple = 14;
constexpr unsigned char ArraySingleObject = 16;

// These bytes describe the list's members: _items is an array of objects, _size and _version are
// 32-bit integers.
constexpr unsigned char KindPrimitive = 0;
constexpr unsigned char KindObjectArray = 5;
constexpr unsigned char PrimitiveInt32 = 8;

constexpr std::string_view ListClassName = "System.Collections.ArrayList";
constexpr std::string_view MemberNames[3] = {"_items", "_size", "_version"};

// The ids encode hands out, with texts counting up from 3. decode does not ask for these numbers,
// only that the ids in a file agree with one another.
constexpr std::int32_t ListObjectId = 1;
constexpr std::int32_t ArrayObjectId = 2;
constexpr std::int32_t FirstStringId = 3;

void putByte(SavedWheelCodec::Bytes& out, unsigned char b) { out.push_back(b); }

void putInt32(SavedWheelCodec::Bytes& out, std::int32_t v) {
    // Shifting an unsigned copy keeps negative values well defined. The low byte goes first: 258
    // is written as 02 01 00 00 and -1 as FF FF FF FF.
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>((u >> (8 * i)) & 0xffu));
}

void putText(SavedWheelCodec::Bytes& out, std::string_view text) {
    // The prefix counts bytes of UTF-8, not characters.
    SavedWheelCodec::writeLengthPrefix(out, static_cast<std::uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

// Returns nullptr for a byte that is no known record type; decode uses this to tell a misplaced
// record from an unknown byte.
const char* recordName(unsigned char type) {
    switch (type) {
        case 0: return "stream header";
        case 1: return "class with id";
        case 2: return "system class with members";
        case 3: return "class with members";
        case 4: return "system class with members and types";
        case 5: return "class with members and types";
        case 6: return "string";
        case 7: return "binary array";
        case 8: return "typed primitive";
        case 9: return "member reference";
        case 10: return "null";
        case 11: return "end";
        case 12: return "library";
        case 13: return "null run (count byte)";
        case 14: return "null run (int32 count)";
        case 15: return "array of primitives";
        case 16: return "array of objects";
        case 17: return "array of strings";
        case 21: return "method call";
        case 22: return "method return";
        default: return nullptr;
    }
}

std::string describeRecord(unsigned char type) {
    const char* name = recordName(type);
    std::string s = "record type " + std::to_string(type);
    if (name) s += std::string(" (") + name + ")";
    else s += " (not a record type of the format)";
    return s;
}

bool validUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // n is the number of continuation bytes after the lead byte, and cp collects the code
        // point's bits.
        std::size_t n;
        std::uint32_t cp;
        if (c < 0x80) { ++i; continue; }
        // C0 and C1 are left out because they could only start an overlong form of a one-byte
        // character.
        if (c >= 0xc2 && c <= 0xdf) { n = 1; cp = c & 0x1fu; }
        else if (c >= 0xe0 && c <= 0xef) { n = 2; cp = c & 0x0fu; }
        else if (c >= 0xf0 && c <= 0xf4) { n = 3; cp = c & 0x07u; }
        else return false;
        // i + n is the last byte the sequence needs: a two-byte character starting at index 3 of a
        // 4-byte text fails here.
        if (i + n >= s.size()) return false;  // the sequence runs past the end
        for (std::size_t k = 1; k <= n; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xc0u) != 0x80u) return false;
            cp = (cp << 6) | (cc & 0x3fu);
        }
        // Refuses overlong forms, surrogates and values past 10FFFF. E0 80 80, for example, adds
        // up to 0, which is below 0x800. Two-byte forms need no test, as their smallest lead, C2,
        // already gives 0x80.
        if ((n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))
            return false;
        i += n + 1;
    }
    return true;
}

// Reads the stream front to back; the first failure stops it and keeps its message.
class Reader {
public:
    // The bytes are borrowed and not copied, so they must outlive the Reader.
    explicit Reader(const SavedWheelCodec::Bytes& b) : b_(b) {}

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    std::size_t offset() const { return pos_; }
    bool atEnd() const { return pos_ == b_.size(); }
    std::size_t remaining() const { return b_.size() - pos_; }

    bool fail(std::size_t at, const std::string& what) {
        // The first error wins, since later ones tend to follow from it. Returning false lets a
        // caller report and leave in one statement.
        if (error_.empty()) error_ = "at byte " + std::to_string(at) + ": " + what;
        return false;
    }

    std::optional<unsigned char> byte(const char* what) {
        // Once something has failed, reads return nothing and do not move, so decode can make
        // several in a row and test failed() once after them.
        if (failed()) return std::nullopt;
        if (pos_ >= b_.size()) {
            fail(pos_, std::string("stream ends before ") + what);
            return std::nullopt;
        }
        return b_[pos_++];
    }

    std::optional<std::int32_t> int32(const char* what) {
        if (failed()) return std::nullopt;
        // All four bytes must be there; otherwise the position stays at the start of the number.
        if (remaining() < 4) {
            fail(pos_, std::string("stream ends inside ") + what);
            return std::nullopt;
        }
        std::uint32_t u = 0;
        // Low byte first, matching putInt32. Widening before the shift keeps the top byte out of a
        // signed integer's sign bit.
        for (int i = 0; i < 4; ++i) u |= std::uint32_t{b_[pos_ + static_cast<std::size_t>(i)]} << (8 * i);
        pos_ += 4;
        return static_cast<std::int32_t>(u);
    }

    std::optional<std::string> text(const char* what) {
        if (failed()) return std::nullopt;
        const std::size_t start = pos_;
        std::uint64_t length = 0;
        int used = 0;
        for (;;) {
            if (pos_ >= b_.size()) {
                fail(pos_, std::string("stream ends inside the length prefix of ") + what);
                return std::nullopt;
            }
            const unsigned char c = b_[pos_++];
            // Each byte adds seven bits, lowest first: AC 02 gives 44 + 2 * 128 = 300.
            length |= std::uint64_t{c & 0x7fu} << (7 * used);
            ++used;
            if ((c & 0x80u) == 0) break;
            // Five bytes are enough for 31 bits, so a fifth byte that still asks for another is
            // refused.
            if (used == 5) {
                fail(start, std::string("length prefix of ") + what + " is longer than 5 bytes");
                return std::nullopt;
            }
        }
        // Five groups of seven bits can hold 35 bits, which is why length is 64 bits wide and
        // needs its own limit.
        if (length > 0x7fffffffu) {
            fail(start, std::string("length of ") + what + " exceeds 2147483647");
            return std::nullopt;
        }
        // Compared with what is left before the string is built, so a false length cannot cause a
        // large allocation or a read past the end.
        if (length > remaining()) {
            fail(start, std::string(what) + " claims " + std::to_string(length) + " bytes but only " +
                            std::to_string(remaining()) + " remain");
            return std::nullopt;
        }
        std::string s(reinterpret_cast<const char*>(b_.data() + pos_), static_cast<std::size_t>(length));
        if (!validUtf8(s)) {
            // pos_ has not moved past the text yet, so the error points at its first byte.
            fail(pos_, std::string(what) + " is not valid UTF-8");
            return std::nullopt;
        }
        pos_ += static_cast<std::size_t>(length);
        return s;
    }

    // Reads a record type byte and checks it is `want`.
    bool expectRecord(unsigned char want, const char* what) {
        // Taken before the read, which moves on, so a mismatch is reported at the offending byte
        // and not after it. The other expect methods do the same.
        const std::size_t at = pos_;
        auto t = byte(what);
        if (!t) return false;
        if (*t != want) return fail(at, std::string("expected ") + what + ", found " + describeRecord(*t));
        return true;
    }

    bool expectInt32(std::int32_t want, const char* what) {
        const std::size_t at = pos_;
        auto v = int32(what);
        if (!v) return false;
        if (*v != want)
            return fail(at, std::string(what) + " is " + std::to_string(*v) + ", expected " + std::to_string(want));
        return true;
    }

    bool expectByte(unsigned char want, const char* what) {
        const std::size_t at = pos_;
        auto v = byte(what);
        if (!v) return false;
        if (*v != want)
            return fail(at, std::string(what) + " is " + std::to_string(*v) + ", expected " + std::to_string(want));
        return true;
    }

    bool expectText(std::string_view want, const char* what) {
        const std::size_t at = pos_;
        auto s = text(what);
        if (!s) return false;
        if (*s != want) return fail(at, std::string(what) + " is \"" + *s + "\", expected \"" + std::string(want) + "\"");
        return true;
    }

private:
    const SavedWheelCodec::Bytes& b_;
    std::size_t pos_ = 0;
    std::string error_;
};

}  // namespace

void SavedWheelCodec::writeLengthPrefix(Bytes& out, std::uint32_t length) {
    // The loop runs at least once, so length 0 still writes one 00 byte. 300 becomes AC 02: its
    // low seven bits with the continuation bit set, then the remaining 2.
    do {
        unsigned char b = static_cast<unsigned char>(length & 0x7fu);
        length >>= 7;
        if (length != 0) b |= 0x80u;
        out.push_back(b);
    } while (length != 0);
}

SavedWheelCodec::Bytes SavedWheelCodec::encode(const SavedWheel& wheel) {
    Bytes out;
    // The fixed records come to 105 bytes. An element takes a type byte, a four-byte id, a length
    // byte and its text, so 8 leaves room for two characters; longer texts only make the buffer
    // grow.
    out.reserve(105 + wheel.size() * 8);
    putByte(out, SerializedStreamHeader);
    putInt32(out, ListObjectId);  // root object
    putInt32(out, -1);            // header id
    putInt32(out, 1);             // major version
    putInt32(out, 0);             // minor version

    putByte(out, SystemClassWithMembersAndTypes);
    putInt32(out, ListObjectId);
    putText(out, ListClassName);
    putInt32(out, 3);
    for (auto name : MemberNames) putText(out, name);
    // One kind for each member, in the order of MemberNames. Only the two primitive members then
    // have a type byte, so two of those follow and not three.
    putByte(out, KindObjectArray);
    putByte(out, KindPrimitive);
    putByte(out, KindPrimitive);
    putByte(out, PrimitiveInt32);
    putByte(out, PrimitiveInt32);
    // The member values come in the same order. _items is only a reference by id, and the array it
    // names follows as a record of its own.
    putByte(out, MemberReference);
    putInt32(out, ArrayObjectId);
    const auto size = static_cast<std::int32_t>(wheel.size());
    putInt32(out, size);
    putInt32(out, wheel.version());

    // The array needs a slot for each text; this also keeps the count of empty slots below from
    // going negative.
    const std::int32_t capacity = wheel.capacity() < size ? size : wheel.capacity();
    putByte(out, ArraySingleObject);
    putInt32(out, ArrayObjectId);
    putInt32(out, capacity);
    std::int32_t id = FirstStringId;
    // Equal texts are written out in full again, each under a new id, and not as references.
    for (const auto& text : wheel) {
        putByte(out, BinaryObjectString);
        putInt32(out, id++);
        putText(out, text);
    }
    // The unused slots at the end go into the smallest fitting record: 5 texts in a capacity of 8
    // leave a run of 3, written as 13 and 3. A count byte reaches 255, so longer runs take the
    // four-byte form; with no empty slot nothing is written.
    const std::int32_t empty = capacity - size;
    if (empty == 1) {
        putByte(out, ObjectNull);
    } else if (empty >= 2 && empty <= 255) {
        putByte(out, ObjectNullMultiple256);
        putByte(out, static_cast<unsigned char>(empty));
    } else if (empty >= 256) {
        putByte(out, ObjectNullMultiple);
        putInt32(out, empty);
    }
    putByte(out, MessageEnd);
    return out;
}

SavedWheelCodec::Decoded SavedWheelCodec::decode(const Bytes& bytes) {
    Decoded result;
    Reader r(bytes);
    // Hands the Reader's first error to the result, so it must be called only after something has
    // failed.
    auto finish = [&]() -> Decoded& {
        result.ok = false;
        result.error = r.error();
        return result;
    };

    // 1. Stream header.
    if (bytes.empty()) {
        result.error = "the file is empty";
        return result;
    }
    if (!r.expectRecord(SerializedStreamHeader, "the stream header")) return finish();
    // Kept for the message further down, when the list's id is known and turns out to differ from
    // the root's.
    const std::size_t rootAt = r.offset();
    auto rootId = r.int32("the root object id");
    r.int32("the header id");  // any value: not used by readers
    // The return values can be ignored here because the Reader remembers a failure; it is tested
    // before rootId is dereferenced.
    r.expectInt32(1, "the major version");
    r.expectInt32(0, "the minor version");
    if (r.failed()) return finish();

    // 2. The list object.
    if (!r.expectRecord(SystemClassWithMembersAndTypes, "the list record (system class with members and types)"))
        return finish();
    auto listId = r.int32("the list object id");
    if (r.failed()) return finish();
    if (*listId != *rootId) {
        r.fail(rootAt, "the root object id " + std::to_string(*rootId) + " is not the list's id " +
                           std::to_string(*listId));
        return finish();
    }
    // A wrong name or kind stops the reads after it, so this chain needs just one test, placed
    // before arrayId, size and version are used.
    r.expectText(ListClassName, "the class name");
    r.expectInt32(3, "the member count");
    for (auto name : MemberNames) r.expectText(name, "a member name");
    r.expectByte(KindObjectArray, "the kind of member _items");
    r.expectByte(KindPrimitive, "the kind of member _size");
    r.expectByte(KindPrimitive, "the kind of member _version");
    r.expectByte(PrimitiveInt32, "the primitive type of _size");
    r.expectByte(PrimitiveInt32, "the primitive type of _version");
    r.expectRecord(MemberReference, "a member reference for _items");
    const std::size_t arrayRefAt = r.offset();
    auto arrayId = r.int32("the id of the element array");
    const std::size_t sizeAt = r.offset();
    auto size = r.int32("_size");
    auto version = r.int32("_version");
    if (r.failed()) return finish();
    // The two objects need different ids, or a reference could not tell the list from its array.
    if (*arrayId == *listId) {
        r.fail(arrayRefAt, "_items refers to the list itself");
        return finish();
    }
    if (*size < 0) {
        r.fail(sizeAt, "_size is negative (" + std::to_string(*size) + ")");
        return finish();
    }

    // 3. The element array.
    if (!r.expectRecord(ArraySingleObject, "the element array (array of objects)")) return finish();
    const std::size_t arrayAt = r.offset();
    auto arrayObjectId = r.int32("the element array's id");
    const std::size_t capacityAt = r.offset();
    auto capacity = r.int32("the element array's length");
    if (r.failed()) return finish();
    if (*arrayObjectId != *arrayId) {
        r.fail(arrayAt, "the element array has id " + std::to_string(*arrayObjectId) + " but _items refers to " +
                            std::to_string(*arrayId));
        return finish();
    }
    if (*capacity < 0) {
        r.fail(capacityAt, "the capacity is negative (" + std::to_string(*capacity) + ")");
        return finish();
    }
    // The file's length does not bound this number, since a null run of five bytes can stand for a
    // huge count of slots; hence a limit on the declared value.
    if (*capacity > MaxCapacity) {
        r.fail(capacityAt, "the capacity " + std::to_string(*capacity) + " exceeds the limit of " +
                               std::to_string(MaxCapacity) + " slots");
        return finish();
    }
    // With _size no larger than the capacity, the loop below, which fills the whole array, comes
    // past every wanted element.
    if (*size > *capacity) {
        r.fail(sizeAt, "_size " + std::to_string(*size) + " is larger than the capacity " + std::to_string(*capacity));
        return finish();
    }

    std::vector<std::string> items;
    std::vector<std::string> texts;  // every string record seen, by order of appearance
    // Member references are looked up here, so a text can fill several slots while being stored in
    // the stream once.
    std::unordered_map<std::int32_t, std::size_t> textIds;  // id -> index into texts
    // Counts slots consumed, not texts kept. It never passes cap, and items holds one text for
    // each consumed slot below _size.
    std::int64_t filled = 0;
    std::size_t elementBytes = 0;  // the texts handed back so far
    // Adds a text's length to the running total or fails. A repeated text counts in full: 1000
    // bytes with nine references to it come to 10000, although the file is far shorter.
    // Subtracting from the limit avoids an overflow in the sum, as elementBytes never exceeds it.
    auto tooMuchText = [&](std::size_t at, std::size_t more) {
        if (more <= MaxElementBytes - elementBytes) {
            elementBytes += more;
            return false;
        }
        r.fail(at, "the elements' texts come to more than " + std::to_string(MaxElementBytes) + " bytes");
        return true;
    };
    const std::int64_t cap = *capacity;
    const std::int64_t want = *size;
    // Only records the error; the caller still has to return finish().
    auto emptyInsideSize = [&](std::size_t at, std::int64_t slot) {
        return r.fail(at, "slot " + std::to_string(slot) + " is empty but lies within _size " + std::to_string(want) +
                              " (a saved wheel holds only texts)");
    };
    while (filled < cap) {
        const std::size_t at = r.offset();
        auto type = r.byte("the remaining array slots");
        if (!type) return finish();
        switch (*type) {
            case BinaryObjectString: {
                const std::size_t idAt = r.offset();
                auto id = r.int32("a string record's id");
                auto s = r.text("a string record's text");
                if (r.failed()) return finish();
                // A string may not take the id of the list, the array or an earlier string,
                // because a later reference to it would be ambiguous.
                if (*id == *listId || *id == *arrayId || textIds.count(*id) != 0) {
                    r.fail(idAt, "object id " + std::to_string(*id) + " is used twice");
                    return finish();
                }
                // Slots from _size up to the capacity may still hold texts. They are checked and
                // can be referred to, but do not become elements of the wheel.
                if (filled < want) {
                    if (tooMuchText(at, s->size())) return finish();
                    items.push_back(*s);
                }
                // The id is entered before the push, while texts.size() is still the index the
                // text is about to get. Moving *s comes last, after the copy into items.
                textIds.emplace(*id, texts.size());
                texts.push_back(std::move(*s));
                ++filled;
                break;
            }
            case MemberReference: {
                const std::size_t idAt = r.offset();
                auto id = r.int32("a member reference's id");
                if (!id) return finish();
                // Only strings already read can be found, so a reference to one that comes later
                // in the stream is refused as unknown.
                auto it = textIds.find(*id);
                if (it == textIds.end()) {
                    if (*id == *listId || *id == *arrayId)
                        r.fail(idAt, "slot " + std::to_string(filled) + " refers to object " + std::to_string(*id) +
                                         ", which is not a text");
                    else
                        r.fail(idAt, "slot " + std::to_string(filled) + " refers to unknown object id " +
                                         std::to_string(*id));
                    return finish();
                }
                if (filled < want) {
                    if (tooMuchText(at, texts[it->second].size())) return finish();
                    items.push_back(texts[it->second]);
                }
                ++filled;
                break;
            }
            case ObjectNull:
                if (filled < want) {
                    emptyInsideSize(at, filled);
                    return finish();
                }
                ++filled;
                break;
            case ObjectNullMultiple256:
            // Both run forms differ only in the width of their count, so they share the checks
            // after it.
            case ObjectNullMultiple: {
                const std::size_t countAt = r.offset();
                std::int64_t count;
                if (*type == ObjectNullMultiple256) {
                    auto c = r.byte("a null run's count");
                    if (!c) return finish();
                    count = *c;
                } else {
                    auto c = r.int32("a null run's count");
                    if (!c) return finish();
                    count = *c;
                }
                // A run of 0 would fill nothing, and a negative count would move filled backwards.
                if (count < 1) {
                    r.fail(countAt, "a null run of " + std::to_string(count) + " slots");
                    return finish();
                }
                // With 5 of 8 slots filled, a run of 3 fits and a run of 4 is refused. Subtracting
                // leaves no sum that could overflow.
                if (count > cap - filled) {
                    r.fail(countAt, "a null run of " + std::to_string(count) + " slots overruns the array (" +
                                        std::to_string(cap - filled) + " slots left)");
                    return finish();
                }
                // Testing the first slot is enough: a run that starts at or after _size cannot
                // reach back to a slot where a text is due.
                if (filled < want) {
                    emptyInsideSize(at, filled);
                    return finish();
                }
                filled += count;
                break;
            }
            default:
                // Three messages for three causes: a known record that cannot stand in a slot, an
                // end record that comes too early, and a byte that is no record type.
                if (recordName(*type) != nullptr && *type != MessageEnd)
                    r.fail(at, "slot " + std::to_string(filled) + " holds a " + describeRecord(*type) +
                                   ", not a text");
                else if (*type == MessageEnd)
                    r.fail(at, "the stream ends after " + std::to_string(filled) + " of " + std::to_string(cap) +
                                   " array slots");
                else
                    r.fail(at, "slot " + std::to_string(filled) + ": unknown " + describeRecord(*type));
                return finish();
        }
    }

    // 4. End record, and nothing after it.
    if (!r.expectRecord(MessageEnd, "the end record")) return finish();
    // Leftover bytes are an error, so a file with something appended is refused even when its list
    // is complete.
    if (!r.atEnd()) {
        r.fail(r.offset(), std::to_string(r.remaining()) + " bytes of trailing data after the end record");
        return finish();
    }
    result.ok = true;
    // Capacity and counter are passed on as read, so encoding the wheel again writes the same two
    // numbers; texts given by reference come out as full strings.
    result.wheel = SavedWheel::restore(std::move(items), *capacity, *version);
    return result;
}

}  // namespace rz
