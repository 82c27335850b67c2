#include "editor/LeftListStatus.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/ButtonControl.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UITextLabel.h"

namespace rz {

std::string LeftListStatus::resultsTitle(const std::string& text) { return "Results for \u201C" + text + "\u201D"; }

std::string LeftListStatus::emptyText(const std::string& text) {
    return "No team matches \u201C" + text + "\u201D";
}

void LeftListStatus::setHeader(const std::string& text) {
    if (header) header->setText(text);
}

void LeftListStatus::showNotice(const std::string& text) {
    if (emptyNoticeText) emptyNoticeText->setText(text);
    if (emptyNotice) emptyNotice->setActive(!text.empty());
    // The back button may stay hidden after a search from the league list; the notice then
    // offers the way back itself.
    if (noticeLeagues) noticeLeagues->setActive(!(backButton && backButton->object().activeSelf()));
}

void LeftListStatus::showAddLeague(bool shown) {
    if (!addLeagueButton || addLeagueButton->activeSelf() == shown) return;
    addLeagueButton->setActive(shown);
    // The header ends where the button begins while it shows, so a long name cannot run under it.
    if (UIRect* rect = header ? header->object().get<UIRect>() : nullptr) {
        const Vec2 max = rect->offsetMax();
        rect->setOffsetMax({max.x + (shown ? -headerRoomForButton : headerRoomForButton), max.y});
    }
}

void LeftListStatus::leaving() {
    if (onLeagues_ && view) leagueListScroll_ = view->scrollPosition();
    onLeagues_ = false;
}

void LeftListStatus::LeaguesShown() {
    onLeagues_ = true;
    setHeader(LeaguesTitle);
    showNotice("");
    showAddLeague(false);
    if (!view) return;
    // The rows were just made: place them, so the position is kept inside the new list.
    view->layout();
    view->setScrollPosition(leagueListScroll_);
}

void LeftListStatus::LeagueOpened(const std::string& leagueName) {
    leaving();
    setHeader(leagueName);
    showNotice("");
    showAddLeague(true);
}

void LeftListStatus::SearchShown(const std::string& text, std::size_t found) {
    leaving();
    setHeader(resultsTitle(text));
    showNotice(found == 0 ? emptyText(text) : "");
    showAddLeague(false);
}

}  // namespace rz
