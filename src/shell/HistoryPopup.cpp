/*
 * Fills a scroll list with the kept results and shows or hides the popup around it. Open and
 * ClearHistory both go through BuildRows, which discards the old rows and makes new ones from the
 * history in the game state. The static text methods turn an entry into the words of its row.
 */
#include "shell/HistoryPopup.h"

#include <ctime>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UiParts.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UITextLabel.h"
#include "state/GameState.h"

namespace rz {

std::string HistoryPopup::whenText(std::int64_t time) {
    const auto t = static_cast<std::time_t>(time);
    std::tm local{};
    // A time that cannot be converted gives an empty text, which detailText takes as a sign to
    // show the wheel name alone.
    if (!localtime_r(&t, &local)) return "";
    char text[32];
    // strftime returns 0 when the result does not fit, and the buffer must not be read then.
    return std::strftime(text, sizeof text, "%d %b %H:%M", &local) ? std::string(text) : std::string();
}

std::string HistoryPopup::detailText(const History::Entry& e) {
    const std::string when = whenText(e.time);
    return when.empty() ? e.wheel : e.wheel + " \u00B7 " + when;
}

void HistoryPopup::Open() {
    // Rows are rebuilt before the popup appears, so results added since the last opening are
    // included.
    BuildRows();
    object().setActive(true);
}

void HistoryPopup::Close() { object().setActive(false); }

void HistoryPopup::ClearHistory() {
    GameState::of(engine()).history.clear();
    BuildRows();
}

void HistoryPopup::BuildRows() {
    if (!content) return;
    // Old rows go at the end of the frame; hidden now, the list neither shows nor places them.
    for (SceneObject* row : content->children()) {
        row->setActive(false);
        row->remove();
    }
    const History& history = GameState::of(engine()).history;
    if (emptyNote) emptyNote->setActive(history.entries().empty());
    using namespace UiParts;
    // Entries are stored oldest first, so walking backwards puts the newest on top.
    for (auto it = history.entries().rbegin(); it != history.entries().rend(); ++it) {
        const History::Entry& e = *it;
        SceneObject& row = rectObject(engine(), "HistoryRow", content, UIRectDef{{0, 0}, {1, 0}, {0.5f, 1}, {0, 0}, {0, 110}});
        rounded(row, UiStyle::Off, UiStyle::CornerRadius, false);
        SceneObject& crest = rectObject(engine(), "HistoryRowCrest", &row, pinned({0, 0.5f}, {20, 0}, {84, 84}));
        UIImageDef img;
        img.sprite = Sprite(e.crest);
        img.blocksTaps = false;
        crest.add<UIImage>(img);
        // The crest starts at 20 and is 84 wide, ending at 104; the text starts at 124 to leave a
        // gap.
        SceneObject& name = rectObject(engine(), "HistoryRowName", &row, UIRectDef{{0, 0.5f}, {1, 1}, {0, 0.5f}, {124, 0}, {-250, 0}});
        label(name, e.team, UiStyle::SmallSize, UiStyle::Text, FontFace::Bold, HAlign::Left);
        SceneObject& detail = rectObject(engine(), "HistoryRowDetail", &row, UIRectDef{{0, 0}, {1, 0.5f}, {0, 0.5f}, {124, 0}, {-250, 0}});
        label(detail, detailText(e), UiStyle::SmallSize - 8, UiStyle::TextMuted, FontFace::Regular, HAlign::Left);
        SceneObject& count = rectObject(engine(), "HistoryRowCount", &row, pinned({1, 0.5f}, {-20, 0}, {110, 84}));
        // The count covers the whole history, so a team with three entries shows 3 on each of its
        // three rows.
        label(count, "\u00D7" + std::to_string(history.countOf(e.team)), UiStyle::SmallSize, UiStyle::Accent,
              FontFace::Bold, HAlign::Right);
    }
}

}  // namespace rz
