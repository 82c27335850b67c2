/*
 * Keeps the picked numbers in a vector whose index 0 is the panel's top row, so teams go in at
 * either end, a removal finds its entry by row pointer, and numbers() copies the texts out in that
 * order.
 */
#include "editor/PickedEntries.h"

#include <algorithm>

namespace rz {

void PickedEntries::append(std::string number, const SceneObject* row) { entries_.push_back({std::move(number), row}); }

void PickedEntries::prepend(std::string number, const SceneObject* row) {
    entries_.insert(entries_.begin(), Entry{std::move(number), row});
}

bool PickedEntries::removeRow(const SceneObject* row) {
    // An entry made without a row holds null, so a null argument would otherwise match the first
    // such entry and erase its team.
    if (!row) return false;
    const auto it = std::find_if(entries_.begin(), entries_.end(), [row](const Entry& e) { return e.row == row; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

std::vector<std::string> PickedEntries::numbers() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const Entry& e : entries_) out.push_back(e.number);
    return out;
}

}  // namespace rz
