/*
 * Tracks a capacity and a change counter beside the list itself, because both are part of the
 * saved state and the vector's own capacity may differ. Changes to the content go through methods
 * that also call bump, while restore sets the counter directly.
 */
#include "state/SavedWheel.h"

#include <limits>
#include <utility>

namespace rz {

SavedWheel SavedWheel::restore(std::vector<std::string> items, std::int32_t capacity, std::int32_t version) {
    SavedWheel w;
    w.items_ = std::move(items);
    const auto n = static_cast<std::int64_t>(w.items_.size());
    w.capacity_ = static_cast<std::int32_t>(capacity < n ? n : capacity);
    w.version_ = version;
    return w;
}

int SavedWheel::IndexOf(const std::string& text) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i] == text) return static_cast<int>(i);
    return -1;
}

// The counter wraps around like the unchecked counter of the list type the file format comes from.
void SavedWheel::bump() { version_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(version_) + 1u); }

void SavedWheel::Add(std::string text) {
    const auto needed = static_cast<std::int64_t>(items_.size()) + 1;
    if (needed > capacity_) {
        // A full list of capacity 4 grows to 8, and one restored with capacity 3 grows to 6.
        // Doubling in 64 bits cannot overflow before the limit below is applied.
        std::int64_t grown = capacity_ == 0 ? 4 : std::int64_t{capacity_} * 2;
        if (grown < needed) grown = needed;
        if (grown > std::numeric_limits<std::int32_t>::max()) grown = std::numeric_limits<std::int32_t>::max();
        capacity_ = static_cast<std::int32_t>(grown);
    }
    items_.push_back(std::move(text));
    bump();
}

bool SavedWheel::RemoveAt(std::size_t i) {
    if (i >= items_.size()) return false;
    // capacity_ stays as it is, so the freed place becomes one more empty slot at the end.
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
    bump();
    return true;
}

bool SavedWheel::Remove(const std::string& text) {
    const int i = IndexOf(text);
    if (i < 0) return false;
    return RemoveAt(static_cast<std::size_t>(i));
}

void SavedWheel::Clear() {
    items_.clear();
    bump();
}

}  // namespace rz
