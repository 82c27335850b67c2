// The team buttons of the editor's left list, for EditorListTeamController's 22 list operations and
// its search: one button per team from the team button template (logo, name, number), and
// the tap that hands the team to the picked-team panel and saves the edited wheel slot in
// the same call.
#pragma once
#include <cstddef>

namespace rz {

class EditorListTeamController;
class SceneObject;
struct TeamData;
struct teams;

class TeamButtonList {
public:
    // Appends one team button per team of `list`, in list order, after whatever the left
    // list panel holds. A missing list or panel adds nothing.
    static void AddList(EditorListTeamController& owner, const TeamData* list);
    // Appends one team button for `team`; nullptr when the owner has no panel or template.
    static SceneObject* AddTeamButton(EditorListTeamController& owner, const teams& team);
    // What a tap on a team button does: the hand-off fields of ListTeamController take the
    // team, the picked-team panel adds it at the top, and the edited slot is saved.
    static void TeamTapped(EditorListTeamController& owner, const teams& team);
    // "Add all": every team of the league the left list shows (EditorListTeamController::listShown)
    // is added as a tap would add it, in list order, with one save at the end. A wheel that
    // fills up takes what fits and the full-wheel notice says how many did not. Returns how
    // many teams did not fit.
    static std::size_t AddAll(EditorListTeamController& owner);

private:
    // The hand-off of one team to the picked-team panel, a new row at the top (no save).
    static void HandOff(EditorListTeamController& owner, const teams& team);
};

}  // namespace rz
