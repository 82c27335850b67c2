// The editor's own list of the teams picked for the edited wheel slot, top of the panel
// first: the team-number texts that a save writes, each with the panel row that shows it.
// ListPickedTeamContoller changes it and makes the rows; PanelRight saves from it; the rows'
// labels only show it. A row is only a handle here (compared, never followed), so an entry
// outlives a row that has been removed.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace rz {

class SceneObject;

class PickedEntries {
public:
    struct Entry {
        std::string number;                // the team-number text, as read or as tapped
        const SceneObject* row = nullptr;  // the panel row showing it (none when no row was made)
    };

    void append(std::string number, const SceneObject* row);
    void prepend(std::string number, const SceneObject* row);
    // Takes out the entry shown by `row`; false when no entry has that row.
    bool removeRow(const SceneObject* row);
    void clear() { entries_.clear(); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const std::vector<Entry>& entries() const { return entries_; }
    // The team-number texts, top first: what the slot's saved wheel becomes.
    std::vector<std::string> numbers() const;

private:
    std::vector<Entry> entries_;
};

}  // namespace rz
