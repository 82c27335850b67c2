#include "scenes/EditorScene.h"

#include <algorithm>
#include <string>

#include "catalogue/Catalogue.h"
#include "editor/BackButton.h"
#include "editor/ClearWheelConfirm.h"
#include "editor/EditorBack.h"
#include "editor/EditorListTeamController.h"
#include "editor/ButtonListPickedTeamController.h"
#include "editor/ButtonListTeam.h"
#include "editor/ButtonSeasonListController.h"
#include "editor/DeleteButton.h"
#include "editor/DivideScreenFor2Panel.h"
#include "editor/FullWheelNotice.h"
#include "editor/ListPickedTeamContoller.h"
#include "editor/LeftListStatus.h"
#include "editor/ListSeasonController.h"
#include "editor/PanelRight.h"
#include "editor/PickedMarks.h"
#include "editor/ScrollViewLeft.h"
#include "editor/ScrollViewRight.h"
#include "editor/TeamButtonList.h"
#include "editor/UndoNotice.h"
#include "editor/WheelShare.h"
#include "platform/ui/ButtonControl.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/services/Files.h"
#include "platform/ui/FitInParent.h"
#include "platform/ui/InputField.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/ScrollView.h"
#include "platform/draw/ShapePainter.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UITextLabel.h"
#include "platform/ui/UiStyle.h"
#include "scenes/SceneKit.h"
#include "shell/ScenesController.h"
#include "state/GameState.h"
#include "wheel/slots/SelectGroupPanel.h"
#include "platform/services/Services.h"
#include "state/SavedWheelFile.h"
#include "shell/SoundKey.h"
#include "platform/ui/Popup.h"

using namespace rz;
using SceneKit::pinned;
using SceneKit::rectObject;
using SceneKit::roundedButton;
using SceneKit::stretch;
using SceneKit::topBand;

namespace {

// The editor canvas counts in screen pixels: the two halves are scaled from pixel widths
// (DivideScreenFor2Panel) and the banner's pixels are canvas units one to one. Sizes below
// are written for the 1080 x 1920 reference and scaled by the screen once, at build time.
struct Sizes {
    float u = 0.5f;
    float operator()(float reference) const { return reference * u; }
};

// The back button must fit the room the left list leaves under it (76 canvas units).
constexpr float BackButtonHeight = 64;
constexpr float BackButtonMargin = 6;
constexpr float TopArea = 372;  // reference units above the two lists

// A rectangle hung from the top edge of its parent at the horizontal fraction `ax` (0 left,
// 0.5 centre, 1 right): x from that point, y down from the top.
UIRectDef fromTop(float ax, float x, float y, float w, float h) { return pinned({ax, 1}, {x, -y}, {w, h}); }

// A rectangle at a fixed place left to right inside a row: x from the left, centred vertically.
UIRectDef inRow(float x, float w, float h) { return pinned({0, 0.5f}, {x, 0}, {w, h}); }

// The same from the right edge of the row.
UIRectDef inRowFromRight(float x, float w, float h) { return pinned({1, 0.5f}, {-x, 0}, {w, h}); }

// Between `left` from the left edge and `right` from the right edge, full height.
UIRectDef between(float left, float right) { return stretch({left, 0}, {-right, 0}); }

UIImage& rounded(SceneObject& o, Color c, const Sizes& s, bool blocksTaps = true) {
    return SceneKit::rounded(o, c, s(UiStyle::CornerRadius), blocksTaps);
}

UITextLabel& label(SceneObject& o, const std::string& text, float size, Color color, FontFace face, HAlign align,
                   const Sizes& s) {
    return SceneKit::label(o, text, size, color, face, align, s(22));
}

UIImage& picture(SceneObject& o, Sprite sprite = {}) {
    UIImageDef d;
    d.sprite = std::move(sprite);
    d.blocksTaps = false;
    return o.add<UIImage>(d);
}

// A rounded button with a centred label child named `name` + " Text".
ButtonControl& textButton(Engine& e, const std::string& name, SceneObject* parent, const UIRectDef& rect,
                          const std::string& text, Color fill, Color textColor, const Sizes& s,
                          UITextLabel** labelOut = nullptr, const std::string& labelName = {}) {
    ButtonControl& control = roundedButton(e, name, parent, rect, fill, s(UiStyle::CornerRadius));
    SceneObject& t =
        rectObject(e, labelName.empty() ? name + " Text" : labelName, &control.object(), between(s(20), s(20)));
    UITextLabel& l = label(t, text, s(UiStyle::SmallSize + 4), textColor, FontFace::Bold, HAlign::Center, s);
    if (labelOut) *labelOut = &l;
    return control;
}

// League button: the first child carries the name label that a tap reads back.
ObjectTemplate leagueButtonTemplate(const Sizes& s) {
    return {"League", [s](SceneObject& b) {
                Engine& e = b.engine();
                b.add<UIRect>(UIRectDef{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, s(132)}});
                rounded(b, UiStyle::Off, s);
                b.add<ButtonControl>();
                auto& parts = b.add<ButtonSeasonListController>();
                // Two lines at most: a longer name shrinks instead.
                SceneObject& name = rectObject(e, "Name", &b, stretch({s(148), s(16)}, {-s(64), -s(16)}));
                parts.textButton = &label(name, "", s(36), UiStyle::Text, FontFace::Bold, HAlign::Left, s);
                parts.textButton->setWrap(true);  // long league names take two lines
                SceneObject& logo = rectObject(e, "Logo", &b, inRow(s(24), s(100), s(100)));
                parts.imageButton = &picture(logo);
                SceneObject& more = rectObject(e, "Chevron", &b, inRowFromRight(s(16), s(40), s(100)));
                parts.buttonIndex = &label(more, "\u203A", s(56), UiStyle::TextMuted, FontFace::Bold, HAlign::Center, s);
            }};
}

// Team button of the left list: logo, name, the team number small after it, and the mark shown
// while the team is on the edited wheel; the whole row is the control. The number keeps a
// column of its own left of the mark, so rows line up whether the mark shows or not.
ObjectTemplate teamButtonTemplate(const Sizes& s) {
    return {"Team", [s](SceneObject& b) {
                Engine& e = b.engine();
                b.add<UIRect>(UIRectDef{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, s(120)}});
                rounded(b, UiStyle::Panel, s);
                b.add<ButtonControl>();
                auto& parts = b.add<ButtonListPickedTeamController>();
                SceneObject& logo = rectObject(e, "Logo", &b, inRow(s(20), s(88), s(88)));
                parts.imageButton = &picture(logo);
                SceneObject& name = rectObject(e, "Name", &b, stretch({s(126), s(14)}, {-s(162), -s(14)}));
                parts.textButton = &label(name, "", s(34), UiStyle::Text, FontFace::Regular, HAlign::Left, s);
                parts.textButton->setWrap(true);
                SceneObject& number = rectObject(e, "Number", &b, inRowFromRight(s(92), s(66), s(88)));
                parts.buttonIndex = &label(number, "", s(26), UiStyle::TextMuted, FontFace::Regular, HAlign::Right, s);
                SceneObject& mark = rectObject(e, PickedMarks::MarkName, &b, inRowFromRight(s(14), s(72), s(64)));
                rounded(mark, UiStyle::Accent, s, false);
                SceneObject& tick = rectObject(e, PickedMarks::MarkTextName, &mark, stretch());
                label(tick, "", s(32), UiStyle::Background, FontFace::Bold, HAlign::Center, s);
                mark.setActive(false);
            }};
}

// Picked-team button of the right panel: logo, name, the number on the child "ButtonIndex"
// (showing the entry that a save writes) and the delete control as a direct child.
ObjectTemplate pickedButtonTemplate(const Sizes& s) {
    return {"Picked", [s](SceneObject& b) {
                Engine& e = b.engine();
                b.add<UIRect>(UIRectDef{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, s(120)}});
                // The row itself leaves presses to the scroll view, so it can be dragged.
                rounded(b, UiStyle::On, s, false);
                auto& parts = b.add<ButtonListTeam>();
                SceneObject& logo = rectObject(e, "Logo", &b, inRow(s(20), s(88), s(88)));
                parts.imageButtonTeam = &picture(logo);
                SceneObject& name = rectObject(e, "Name", &b, stretch({s(126), s(14)}, {-s(196), -s(14)}));
                parts.textButtonTeam = &label(name, "", s(34), UiStyle::Text, FontFace::Regular, HAlign::Left, s);
                parts.textButtonTeam->setWrap(true);
                SceneObject& number = rectObject(e, ButtonListTeam::IndexChildName, &b,
                                                 inRowFromRight(s(120), s(72), s(88)));
                parts.countButton = &label(number, "", s(28), UiStyle::TextMuted, FontFace::Regular, HAlign::Right, s);
                number.setActive(false);  // kept, not shown (see the team row)
                SceneObject& del = rectObject(e, "DeleteButton", &b, inRowFromRight(s(16), s(92), s(92)));
                rounded(del, UiStyle::Off, s);
                DeleteButton& deleter = del.add<DeleteButton>();
                del.add<ButtonControl>().addClickHandler([&deleter] { deleter.DeleteParentButton(); });
                SceneObject& cross = rectObject(e, "DeleteButton Text", &del, stretch());
                label(cross, "\u2715", s(36), UiStyle::Text, FontFace::Bold, HAlign::Center, s);
            }};
}

// ---- the editor's parts, in the order they are built ----------------------------------------
// Each part makes its objects and returns those that later parts wire up; the order of the
// parts is the order of creation (first-frame steps, and later canvas parts draw above).

// The catalogue holder comes first: the panels resolve team numbers through it.
EditorListTeamController& buildCatalogueHolder(Engine& e, const Catalogue::LoadResult& loaded) {
    SceneObject& holder = e.createObject(ListTeamController::ObjectName);
    EditorListTeamController& teamsList = holder.add<EditorListTeamController>();
    if (loaded.ok) {
        loaded.catalogue->registerSprites(e.sprites());
        teamsList.fillFrom(*loaded.catalogue);
    } else {
        e.log().write("editor: catalogue not loaded: " + loaded.error);
    }
    return teamsList;
}

// The canvas, counting in screen pixels, with the background over all of it.
SceneObject& buildCanvas(Engine& e) {
    SceneObject& canvasObject = e.createObject("Canvas");
    canvasObject.add<Canvas>(Canvas::ScaleRule::ConstantPixels);
    SceneObject& background = rectObject(e, "Background", &canvasObject, stretch());
    UIImageDef d;
    d.tint = UiStyle::Background;
    background.add<UIImage>(d);
    return canvasObject;
}

// Top: the two ways back to the wheel, the group selector, the search.
struct TopBar {
    ButtonControl* groupOpener = nullptr;  // "SelectGroup"
    UITextLabel* groupLabel = nullptr;     // "groupButtonText"
    SceneObject* search = nullptr;         // "inputTeamName"
    InputField* field = nullptr;
    ButtonControl* searchButton = nullptr;
};

TopBar buildTopBar(Engine& e, SceneObject& canvasObject, ScenesController& navigation, const Sizes& s) {
    TopBar out;
    SceneObject& top = rectObject(e, "TopBar", &canvasObject, stretch());
    ButtonControl& toDefault = textButton(e, "ButtonDefaultWheel", &top, fromTop(0, s(24), s(28), s(300), s(120)),
                                          "\u2039 Default", UiStyle::Off, UiStyle::Text, s);
    toDefault.addClickHandler([&navigation] { navigation.LoadDefaultFromOption(); });
    ButtonControl& toCustom = textButton(e, "ButtonCustomWheel", &top, fromTop(1, -s(24), s(28), s(300), s(120)),
                                         "Spin \u203A", UiStyle::Accent, UiStyle::Background, s);
    toCustom.addClickHandler([&navigation] { navigation.LoadCustomFromOption(); });
    out.groupOpener = &textButton(e, "SelectGroup", &top, fromTop(0.5f, 0, s(28), s(384), s(120)),
                                  SelectGroupPanel::caption(GameState::of(e).editorOpensOn()), UiStyle::On,
                                  UiStyle::Text, s, &out.groupLabel, "groupButtonText");

    SceneObject& search = rectObject(e, "inputTeamName", &top, topBand(s(24), s(288), s(172), s(116)));
    rounded(search, UiStyle::Off, s);
    InputFieldDef fieldDef;
    fieldDef.placeholder = "Search teams";
    fieldDef.fontSize = s(UiStyle::SmallSize + 4);
    fieldDef.padding = s(UiStyle::Padding);
    out.search = &search;
    out.field = &search.add<InputField>(fieldDef);
    out.searchButton = &textButton(e, "SearchButton", &top, fromTop(1, -s(24), s(172), s(240), s(116)), "Search",
                                   UiStyle::On, UiStyle::Text, s);
    return out;
}

// The two halves, each exactly half the screen wide, with their titles and the mark shown
// beside the right one's while the edited slot's list is not in its file (a save failed).
struct Halves {
    SceneObject* left = nullptr;   // "LeftPanel"
    SceneObject* right = nullptr;  // "RightPanel"
    UITextLabel* leftTitle = nullptr;
    SceneObject* notSaved = nullptr;  // "NotSavedMark"
    ButtonControl* addLeague = nullptr;   // "AddLeagueButton", beside the left title
    ButtonControl* clearWheel = nullptr;  // "ClearWheelButton", at the end of the right title
};

Halves buildHalves(Engine& e, SceneObject& canvasObject, const Sizes& s) {
    Halves out;
    SceneObject& leftHalf =
        rectObject(e, "LeftPanel", &canvasObject, UIRectDef{{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    SceneObject& rightHalf =
        rectObject(e, "RightPanel", &canvasObject, UIRectDef{{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    SceneObject& divider = e.createObject("DivideScreenFor2Panel");
    auto& divide = divider.add<DivideScreenFor2Panel>();
    divide.leftPanel = leftHalf.get<UIRect>();
    divide.rightPanel = rightHalf.get<UIRect>();

    SceneObject& leftTitle = rectObject(e, "LeftTitle", &leftHalf, topBand(s(32), s(12), s(300), s(60)));
    out.leftTitle = &label(leftTitle, LeftListStatus::LeaguesTitle, s(UiStyle::SmallSize - 4), UiStyle::TextMuted,
                           FontFace::Bold, HAlign::Left, s);
    SceneObject& rightTitle = rectObject(e, "RightTitle", &rightHalf, topBand(s(20), s(24), s(300), s(60)));
    label(rightTitle, "On the wheel", s(UiStyle::SmallSize - 4), UiStyle::TextMuted, FontFace::Bold, HAlign::Left, s);
    // "Add all" beside the left title while a league's list shows; "Clear wheel" at the end of
    // the right title, the "not saved" mark before it.
    out.addLeague = &textButton(e, "AddLeagueButton", &leftHalf, fromTop(1, -s(12), s(298), s(210), s(68)),
                                "+ Add all", UiStyle::On, UiStyle::Text, s);
    out.addLeague->object().setActive(false);
    out.clearWheel = &textButton(e, "ClearWheelButton", &rightHalf, fromTop(1, -s(24), s(298), s(230), s(68)),
                                 "Clear wheel", UiStyle::Off, UiStyle::Text, s);
    SceneObject& notSaved = rectObject(e, "NotSavedMark", &rightHalf, topBand(s(20), s(270), s(300), s(60)));
    label(notSaved, "not saved", s(UiStyle::SmallSize - 4), UiStyle::Accent, FontFace::Bold, HAlign::Right, s);
    notSaved.setActive(false);
    out.left = &leftHalf;
    out.right = &rightHalf;
    out.notSaved = &notSaved;
    return out;
}

// The two lists: the left one's scroll view with its content "panelLeft" and the back button
// under it (shown only on a team list or search), the right one's with "Panel Right".
struct Lists {
    SceneObject* leftView = nullptr;  // "ScrollViewLeft"
    ScrollView* leftScroll = nullptr;
    SceneObject* panelLeft = nullptr;
    SceneObject* back = nullptr;  // "backButton"
    ButtonControl* backControl = nullptr;
    SceneObject* rightView = nullptr;  // "ScrollViewRight"
    SceneObject* panelRight = nullptr;  // "Panel Right"
};

Lists buildLists(Engine& e, const Halves& halves, UIRect* canvasRect, const Sizes& s) {
    Lists out;
    const ScrollViewDef listDef{s(16), s(8), s(120), 0.1f};
    SceneObject& leftView = rectObject(e, "ScrollViewLeft", halves.left, stretch({s(24), 0}, {-s(12), -s(TopArea)}));
    ScrollView& leftScroll = leftView.add<ScrollView>(listDef);
    SceneObject& panelLeft = rectObject(e, "panelLeft", &leftView, UIRectDef{});
    leftScroll.setContent(&panelLeft);

    SceneObject& back = rectObject(e, "backButton", halves.left,
                                   UIRectDef{{0, 0}, {1, 0}, {0.5f, 0}, {(s(24) - s(12)) / 2, BackButtonMargin},
                                             {-(s(24) + s(12)), BackButtonHeight}});
    rounded(back, UiStyle::Highlight, s);
    out.backControl = &back.add<ButtonControl>();
    SceneObject& backText = rectObject(e, "backButton Text", &back, stretch());
    label(backText, "\u2039 Leagues", s(UiStyle::SmallSize + 2), UiStyle::Text, FontFace::Bold, HAlign::Center, s);
    back.add<BackButton>().canvasRect = canvasRect;
    back.setActive(false);

    SceneObject& rightView =
        rectObject(e, "ScrollViewRight", halves.right, stretch({s(12), 0}, {-s(24), -s(TopArea)}));
    ScrollView& rightScroll = rightView.add<ScrollView>(listDef);
    SceneObject& panelRightObject = rectObject(e, PanelRight::ObjectName, &rightView, UIRectDef{});
    rightScroll.setContent(&panelRightObject);
    out.leftView = &leftView;
    out.leftScroll = &leftScroll;
    out.panelLeft = &panelLeft;
    out.back = &back;
    out.rightView = &rightView;
    out.panelRight = &panelRightObject;
    return out;
}

// The behaviours of the two lists: the left one's layout, the picked-team panel and its
// saving, the team lists' references, the league list.
struct ListBehaviours {
    ScrollViewLeft* leftLayout = nullptr;
    PanelRight* saver = nullptr;
    ListSeasonController* leagues = nullptr;
};

ListBehaviours buildListBehaviours(Engine& e, const Lists& lists, const Halves& halves, UIRect* canvasRect,
                                   EditorListTeamController& teamsList, const Catalogue::LoadResult& loaded,
                                   const Sizes& s) {
    ScrollViewLeft& leftLayout = lists.leftView->add<ScrollViewLeft>();
    leftLayout.panelLeft = lists.panelLeft;
    leftLayout.buttonBack = lists.back;
    leftLayout.canvasRect = canvasRect;
    lists.rightView->add<ScrollViewRight>().canvasRect = canvasRect;

    ListPickedTeamContoller& picked = lists.panelRight->add<ListPickedTeamContoller>();
    picked.buttonPickedTeamPrefaps = pickedButtonTemplate(s);
    picked.panelRight = lists.panelRight;
    picked.listTeamController = &teamsList;
    PanelRight& saver = lists.panelRight->add<PanelRight>();
    saver.listPickedTeamScripts = &picked;
    saver.notSavedMark = halves.notSaved;

    teamsList.panelLeft = lists.panelLeft;
    teamsList.buttonListTeam = teamButtonTemplate(s);
    teamsList._scrollViewLeft = &leftLayout;
    teamsList.backButton = lists.backControl;
    teamsList.panelRight = &saver;
    teamsList.lPTController = &picked;

    SceneObject& seasonsObject = e.createObject("ListSeasonController");
    ListSeasonController& leagues = seasonsObject.add<ListSeasonController>();
    if (loaded.ok) leagues.listSeason = loaded.catalogue->listSeason();
    leagues.panelLeft = lists.panelLeft;
    leagues.buttonListSeason = leagueButtonTemplate(s);
    leagues._scrollViewLeft = &leftLayout;
    leagues._listTeamController = &teamsList;
    leagues.backButton = lists.backControl;
    return {&leftLayout, &saver, &leagues};
}

// What the left list holds, told above it; a notice in place of an empty search result, whose
// button goes back to the league list. Returns that button.
ButtonControl& buildLeftStatus(Engine& e, const Halves& halves, const Lists& lists, ListSeasonController& leagues,
                               EditorListTeamController& teamsList, const Sizes& s) {
    SceneObject& notice = rectObject(e, "EmptyResult", halves.left, topBand(s(24), s(12), s(TopArea + 24), s(300)));
    rounded(notice, UiStyle::Panel, s, false);
    SceneObject& noticeText = rectObject(e, "EmptyResultText", &notice, topBand(s(24), s(24), s(24), s(140)));
    UITextLabel& noticeLabel =
        label(noticeText, "", s(UiStyle::SmallSize), UiStyle::TextMuted, FontFace::Regular, HAlign::Center, s);
    noticeLabel.setWrap(true);
    ButtonControl& noticeBack = textButton(e, "EmptyResultLeagues", &notice, topBand(s(48), s(48), s(180), s(96)),
                                           "\u2039 Leagues", UiStyle::Highlight, UiStyle::Text, s);
    notice.setActive(false);
    LeftListStatus& status = halves.left->add<LeftListStatus>();
    status.header = halves.leftTitle;
    status.emptyNotice = &notice;
    status.emptyNoticeText = &noticeLabel;
    status.noticeLeagues = &noticeBack.object();
    status.backButton = lists.backControl;
    status.view = lists.leftScroll;
    status.addLeagueButton = &halves.addLeague->object();
    status.headerRoomForButton = s(230);
    leagues.status = &status;
    teamsList.leftListStatus = &status;
    lists.panelLeft->add<PickedMarks>().panelLeft = lists.panelLeft;
    return noticeBack;
}

// Over the top of the right list: a tap on a team found the edited wheel full.
FullWheelNotice& buildFullWheelNotice(Engine& e, const Halves& halves, const Sizes& s) {
    SceneObject& full =
        rectObject(e, FullWheelNotice::ObjectName, halves.right, topBand(s(12), s(24), s(TopArea + 12), s(240)));
    rounded(full, UiStyle::Highlight, s, false);
    SceneObject& fullText = rectObject(e, "FullWheelNoticeText", &full, stretch({s(24), s(12)}, {-s(24), -s(12)}));
    UITextLabel& fullLabel =
        label(fullText, "", s(UiStyle::SmallSize), UiStyle::Text, FontFace::Regular, HAlign::Center, s);
    fullLabel.setWrap(true);
    FullWheelNotice& fullNotice = full.add<FullWheelNotice>();
    fullNotice.notice = &full;
    fullNotice.text = &fullLabel;
    full.setActive(false);
    return fullNotice;
}

// Over the top of the right list for a few seconds after a clear or a delete: "Undo". The
// offer itself sits on "Panel Right", beside the panel it restores.
UndoNotice& buildUndoNotice(Engine& e, SceneObject& rightHalf, PanelRight& saver, const Sizes& s) {
    SceneObject& undoBar = rectObject(e, "UndoNotice", &rightHalf, topBand(s(12), s(24), s(TopArea + 12), s(132)));
    rounded(undoBar, UiStyle::Highlight, s, false);
    SceneObject& undoText = rectObject(e, "UndoNoticeText", &undoBar, stretch({s(24), s(8)}, {-s(220), -s(8)}));
    UITextLabel& undoLabel =
        label(undoText, "", s(UiStyle::SmallSize), UiStyle::Text, FontFace::Regular, HAlign::Left, s);
    undoLabel.setWrap(true);
    ButtonControl& undoButton = textButton(e, "UndoButton", &undoBar, inRowFromRight(s(16), s(190), s(100)), "Undo",
                                           UiStyle::Accent, UiStyle::Background, s);
    UndoNotice& undo = saver.object().add<UndoNotice>();
    undo.notice = &undoBar;
    undo.text = &undoLabel;
    undo.picked = saver.listPickedTeamScripts;
    undo.panel = &saver;
    undoBar.setActive(false);
    undoButton.addClickHandler([&undo] { undo.Undo(); });
    return undo;
}

// "Clear wheel" asks first, on a card over a veil; `opener` is the control that asks.
void buildClearQuestion(Engine& e, SceneObject& canvasObject, ButtonControl& opener, PanelRight& saver,
                        UndoNotice& undo, const Sizes& s) {
    SceneObject& clearVeil = rectObject(e, "ClearWheelConfirm", &canvasObject, stretch());
    UIImageDef veil;
    veil.tint = Color{UiStyle::Background.r, UiStyle::Background.g, UiStyle::Background.b, 200};
    clearVeil.add<UIImage>(veil);
    SceneObject& clearCard = rectObject(e, "ClearWheelCard", &clearVeil,
                                        UIRectDef{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {s(760), s(560)}});
    rounded(clearCard, UiStyle::Panel, s);
    SceneObject& clearTitle = rectObject(e, "ClearWheelTitle", &clearCard, topBand(s(48), s(48), s(40), s(90)));
    UITextLabel& clearQuestion =
        label(clearTitle, "", s(UiStyle::BodySize), UiStyle::Text, FontFace::Bold, HAlign::Center, s);
    SceneObject& clearDetailObject =
        rectObject(e, "ClearWheelDetail", &clearCard, topBand(s(48), s(48), s(140), s(170)));
    UITextLabel& clearDetail =
        label(clearDetailObject, "", s(UiStyle::SmallSize), UiStyle::TextMuted, FontFace::Regular, HAlign::Center, s);
    clearDetail.setWrap(true);
    ButtonControl& cancelClear = textButton(e, "CancelClearButton", &clearCard,
                                            pinned({0, 0}, {s(48), s(48)}, {s(310), s(132)}), "Cancel", UiStyle::Off,
                                            UiStyle::Text, s);
    ButtonControl& confirmClear = textButton(e, "ConfirmClearButton", &clearCard,
                                             pinned({1, 0}, {-s(48), s(48)}, {s(310), s(132)}), "Clear",
                                             UiStyle::Accent, UiStyle::Background, s);
    ClearWheelConfirm& clearConfirm = clearVeil.add<ClearWheelConfirm>();
    clearConfirm.popup = &clearVeil;
    clearConfirm.question = &clearQuestion;
    clearConfirm.detail = &clearDetail;
    clearConfirm.picked = saver.listPickedTeamScripts;
    clearConfirm.panel = &saver;
    clearConfirm.undo = &undo;
    opener.addClickHandler([&clearConfirm] { clearConfirm.Ask(); });
    confirmClear.addClickHandler([&clearConfirm] { clearConfirm.Confirm(); });
    cancelClear.addClickHandler([&clearConfirm] { clearConfirm.Cancel(); });
    clearVeil.add<Popup>([&clearConfirm] { clearConfirm.Cancel(); });
    clearVeil.setActive(false);
}

// Where the platform moves files to and from the user's own (the browser), the edited
// wheel's file can be downloaded as it is saved, or replaced by an uploaded one.
void addFileTransfer(Engine& e, SceneObject& card, const Sizes& s) {
    card.get<UIRect>()->setSizeDelta({s(720), s(1150)});
    auto slotFile = [&e] {
        const std::int32_t group = GameState::of(e).selectedGroup;
        return SavedWheelFile::fileNameOfSlot(group >= 1 && group <= 4 ? group : 1);
    };
    ButtonControl& exportButton = textButton(e, "ExportWheel", &card, topBand(s(72), s(72), s(818), s(132)),
                                             "Export wheel", UiStyle::Off, UiStyle::Text, s);
    exportButton.addClickHandler([&e, slotFile] { e.services().exportFile(e.files().path(slotFile()), slotFile()); });
    ButtonControl& importButton = textButton(e, "ImportWheel", &card, topBand(s(72), s(72), s(974), s(132)),
                                             "Import wheel", UiStyle::Off, UiStyle::Text, s);
    importButton.addClickHandler([&e, slotFile] { e.services().importFile(e.files().path(slotFile())); });
}

// Where the app is a page, a link to it that carries the edited wheel (below the file transfer,
// which a page always has).
void addWheelShare(Engine& e, SceneObject& card, const Sizes& s) {
    card.get<UIRect>()->setSizeDelta({s(720), s(1306)});
    UITextLabel* shareCaption = nullptr;
    ButtonControl& shareButton = textButton(e, "ShareWheel", &card, topBand(s(72), s(72), s(1130), s(132)),
                                            WheelShare::Caption, UiStyle::Off, UiStyle::Text, s, &shareCaption);
    WheelShare& share = shareButton.object().add<WheelShare>();
    share.caption = shareCaption;
    shareButton.addClickHandler([&e, &share] {
        const std::int32_t group = GameState::of(e).selectedGroup;
        share.Share(group >= 1 && group <= 4 ? group : 1);
    });
}

// The group selector: a veil over the screen with the four wheel slots; a choice refills the
// picked-team panel from the chosen slot.
void buildGroupSelector(Engine& e, SceneObject& canvasObject, const TopBar& top, PanelRight& saver, const Sizes& s) {
    SceneObject& groups = rectObject(e, "SelectGroupPanel", &canvasObject, stretch());
    UIImageDef veil;
    veil.tint = Color{UiStyle::Background.r, UiStyle::Background.g, UiStyle::Background.b, 200};
    groups.add<UIImage>(veil);
    SelectGroupPanel& selector = groups.add<SelectGroupPanel>();
    selector.groupButtonText = &top.groupLabel->object();
    // a delete still waiting for its save is counted in the choices
    top.groupOpener->addClickHandler([&selector, &saver] {
        saver.FlushDeleteSave();
        selector.SelectGroup();
    });
    SceneObject& card = rectObject(e, "SelectGroupCard", &groups,
                                   UIRectDef{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {s(720), s(840)}});
    rounded(card, UiStyle::Panel, s);
    card.add<FitInParent>(s(24));  // the browser's longer card in a short wide window
    SceneObject& cardTitle = rectObject(e, "SelectGroupTitle", &card, topBand(s(48), s(48), s(40), s(100)));
    label(cardTitle, "Edit which wheel?", s(UiStyle::BodySize), UiStyle::Text, FontFace::Bold, HAlign::Center, s);
    for (int k = 1; k <= 4; ++k) {
        const std::string name = "SelectGroup" + std::to_string(k);
        ButtonControl& choice = textButton(e, name, &card, topBand(s(72), s(72), s(170 + 156 * (k - 1)), s(132)),
                                           SelectGroupPanel::caption(k), UiStyle::On, UiStyle::Text, s,
                                           &selector.choiceLabels[static_cast<std::size_t>(k - 1)]);
        choice.addClickHandler([&selector, &saver, k] {
            switch (k) {
                case 1: selector.SelectGroup1(); break;
                case 2: selector.SelectGroup2(); break;
                case 3: selector.SelectGroup3(); break;
                default: selector.SelectGroup4(); break;
            }
            saver.ChangePanelRightBasedOnDropdown();
        });
    }
    if (e.services().canTransferFiles()) addFileTransfer(e, card, s);
    if (!e.services().pageAddress().empty()) addWheelShare(e, card, s);
    groups.add<Popup>([&groups] { groups.setActive(false); });
    groups.setActive(false);
}

}  // namespace

void buildEditorScene(Engine& e) {
    // A wide window takes the reference on its side, so that rows and text keep a readable
    // size for its height (a phone turned either way gets the same sizes, and the anchors
    // follow the turn); the two halves still share the width.
    const auto w = static_cast<float>(e.screenWidth()), h = static_cast<float>(e.screenHeight());
    const bool wide = w > h;
    Sizes s;
    s.u = wide ? std::min(w / Canvas::ReferenceSize.y, h / Canvas::ReferenceSize.x)
               : std::min(w / Canvas::ReferenceSize.x, h / Canvas::ReferenceSize.y);
    if (!(s.u > 0)) s.u = 0.5f;
    const Catalogue::LoadResult& loaded = Catalogue::standard();
    EditorListTeamController& teamsList = buildCatalogueHolder(e, loaded);
    SceneObject& scenes = e.createObject("ScenesController");
    ScenesController& navigation = scenes.add<ScenesController>();
    SceneObject& canvasObject = buildCanvas(e);
    UIRect* canvasRect = canvasObject.get<UIRect>();

    const TopBar top = buildTopBar(e, canvasObject, navigation, s);
    const Halves halves = buildHalves(e, canvasObject, s);
    const Lists lists = buildLists(e, halves, canvasRect, s);
    const ListBehaviours behaviours = buildListBehaviours(e, lists, halves, canvasRect, teamsList, loaded, s);
    teamsList.inputTeamName = top.search;
    ButtonControl& noticeBack = buildLeftStatus(e, halves, lists, *behaviours.leagues, teamsList, s);
    teamsList.fullWheelNotice = &buildFullWheelNotice(e, halves, s);
    halves.addLeague->addClickHandler([&teamsList] { TeamButtonList::AddAll(teamsList); });
    UndoNotice& undo = buildUndoNotice(e, *halves.right, *behaviours.saver, s);
    buildClearQuestion(e, canvasObject, *halves.clearWheel, *behaviours.saver, undo, s);

    // Back to the league list.
    ScrollViewLeft& leftLayout = *behaviours.leftLayout;
    ListSeasonController& leagues = *behaviours.leagues;
    auto backToLeagues = [&leftLayout, &leagues] {
        leftLayout.DestroyChildPanelLeft();
        leftLayout.invisibleBackButton();
        leftLayout.BakToNormalHeigh();
        leagues.AddAllSeasonToList();
    };
    lists.backControl->addClickHandler(backToLeagues);
    noticeBack.addClickHandler(backToLeagues);
    // The search runs when editing ends (Return, or the field losing focus) and from its button.
    top.field->addEndEditHandler([&teamsList](const std::string&) { teamsList.SearchWithTeamName(); });
    top.searchButton->addClickHandler([&teamsList] { teamsList.SearchWithTeamName(); });

    buildGroupSelector(e, canvasObject, top, *behaviours.saver, s);
    EditorBack& backKey = scenes.add<EditorBack>();
    backKey.backControls = {lists.backControl, &noticeBack};
    backKey.navigation = &navigation;
    scenes.add<SoundKey>();
}
