// Tells the user what the editor's left list holds: its header names the open league or the
// search ("Results for “…”"), a notice says so when a search found nothing (the list itself
// stays empty), and the league list's scroll position is kept when the list leaves it, so
// coming back to the leagues shows them where the user left them; a league's own list also
// offers "Add all" beside the header. Told by the league list,
// the search and the way back; on the left half of the editor.
#pragma once
#include <cstddef>
#include <string>

#include "platform/core/Behaviour.h"

namespace rz {

class ButtonControl;
class ScrollView;
class SceneObject;
class UITextLabel;

class LeftListStatus : public Behaviour {
public:
    static constexpr const char* LeaguesTitle = "Leagues";

    UITextLabel* header = nullptr;        // the left half's title
    SceneObject* emptyNotice = nullptr;   // shown while a search has found nothing
    UITextLabel* emptyNoticeText = nullptr;
    SceneObject* noticeLeagues = nullptr;  // the notice's way back, shown when the back button is not
    ButtonControl* backButton = nullptr;
    ScrollView* view = nullptr;           // the left scroll view
    SceneObject* addLeagueButton = nullptr;  // "Add all", shown beside the header of a league's list
    float headerRoomForButton = 0;        // how much of the header's width the button takes

    // The league list was built again: header "Leagues", no notice, the scroll position the
    // league list had when it was left.
    void LeaguesShown();
    // A league's teams are about to replace the list.
    void LeagueOpened(const std::string& leagueName);
    // A search with `text` listed `found` teams.
    void SearchShown(const std::string& text, std::size_t found);

    static std::string resultsTitle(const std::string& text);
    static std::string emptyText(const std::string& text);

private:
    void leaving();
    void setHeader(const std::string& text);
    void showAddLeague(bool shown);
    void showNotice(const std::string& text);
    bool onLeagues_ = true;
    float leagueListScroll_ = 0;
};

}  // namespace rz
