// A saved wheel: the ordered team-number texts of one wheel slot, with the two numbers its
// file carries besides the elements: the capacity and the modification counter.
//
// Capacity follows the growth of the list the file format comes from: 0 for a list never
// filled, then 4, 8, 16 ... (doubling) as appends need room; it never shrinks, so files
// carry trailing empty slots after removals or a clear.
//
// The modification counter (_version) goes up by one on every change of content:
// Add, RemoveAt, Remove of a text that is present, and Clear (even of an empty list, as the
// list type the file format comes from does). Reading never changes it. The readers of the file ignore its
// value; it is kept so that a file written back matches what that list type would write.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace rz {

class SavedWheel {
public:
    // The most entries one wheel slot holds: the editor adds no more, the start-up load keeps a
    // longer file aside instead of opening it, and the wheel is drawn for any count up to it.
    // Room for every team of the catalogue (436) twice over; slices have exact borders, so even
    // the thinnest slice of a full slot (0.36 degrees) is as likely to win as any other.
    static constexpr std::size_t MaxEntries = 1000;

    SavedWheel() = default;
    // A list as a file describes it. capacity below items.size() is raised to it.
    static SavedWheel restore(std::vector<std::string> items, std::int32_t capacity, std::int32_t version);

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    std::int32_t capacity() const { return capacity_; }
    std::int32_t version() const { return version_; }
    const std::vector<std::string>& items() const { return items_; }
    const std::string& operator[](std::size_t i) const { return items_[i]; }
    std::vector<std::string>::const_iterator begin() const { return items_.begin(); }
    std::vector<std::string>::const_iterator end() const { return items_.end(); }
    // Index of the first element equal to text, or -1.
    int IndexOf(const std::string& text) const;
    bool Contains(const std::string& text) const { return IndexOf(text) >= 0; }

    void Add(std::string text);
    // Removes element i; i must be below size() (out-of-range indexes are ignored and
    // return false, the list and its counter unchanged).
    bool RemoveAt(std::size_t i);
    // Removes the first element equal to text; false when there is none.
    bool Remove(const std::string& text);
    void Clear();

    bool operator==(const SavedWheel&) const = default;

private:
    void bump();
    std::vector<std::string> items_;
    std::int32_t capacity_ = 0;
    std::int32_t version_ = 0;
};

}  // namespace rz
