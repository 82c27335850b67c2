// The history popup: one row per kept result (History), newest first, with the team's crest
// and name, the wheel it came from, the time and how many times the team came up in this
// history, and "Clear history". Sits on the popup's root; the scene set-up gives it the
// scroll list's content and the empty-history note. Rows are made when the popup opens (and
// again after a clear), not per frame.
#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "state/History.h"

namespace rz {

class SceneObject;

class HistoryPopup : public Behaviour {
public:
    SceneObject* content = nullptr;    // the scroll view's content: the rows go here
    SceneObject* emptyNote = nullptr;  // "No spins yet", shown while the history is empty

    void Open();
    void Close();
    void ClearHistory();

    // "Liverpool", "Wheel 2 · 25 Dec 10:41", "×3": the texts of one row.
    static std::string whenText(std::int64_t time);
    static std::string detailText(const History::Entry& e);

private:
    void BuildRows();
};

}  // namespace rz
