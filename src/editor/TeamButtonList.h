// The team buttons of the editor's left list, for EditorListTeamController's 22 list operations and
// its search: one button per team from the team button template (logo, name, number), and
// the tap that hands the team to the picked-team panel and saves the edited wheel slot in
// the same call.
#pragma once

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
};

}  // namespace rz
