/*
 * Builds the history popup on the canvas and adds the button that opens it to the mode row.
 * HistoryPopup is added to the popup's root and is handed the list content and the empty note,
 * while the click handlers only forward to it. They capture it by reference, so it has to outlive
 * the buttons.
 */
#include "scenes/HistoryScene.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/ButtonControl.h"
#include "platform/ui/Popup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UIImage.h"
#include "scenes/SceneKit.h"
#include "shell/HistoryPopup.h"

using namespace rz;
using namespace SceneKit;

void buildHistory(Engine& e, SceneObject& canvas, SceneObject& modeRow) {
    // The popup: the list, and two buttons under it.
    SceneObject* rootPtr = nullptr;
    // popup() returns the panel, which parents the widgets, and hands back the root through
    // rootPtr. The root carries HistoryPopup and Popup and is what gets hidden at the end.
    SceneObject& panel = popup(e, "HistoryPopup", &canvas, {960, 1500}, "History", &rootPtr);
    SceneObject& root = *rootPtr;
    SceneObject& view = rectObject(e, "HistoryList", &panel, stretch({40, 220}, {-40, -160}));
    ScrollView& scroll = view.add<ScrollView>(ScrollViewDef{12, 0, 120, 0.1f});
    SceneObject& content = rectObject(e, "HistoryListContent", &view, UIRectDef{});
    scroll.setContent(&content);
    SceneObject& empty = rectObject(e, "HistoryEmpty", &panel, at({0, 100}, {800, 60}));
    SceneKit::label(empty, "No spins yet: every result shows up here", UiStyle::SmallSize, UiStyle::TextMuted);

    HistoryPopup& history = root.add<HistoryPopup>();
    history.content = &content;
    history.emptyNote = &empty;
    // Both buttons are 400 wide and their offsets are 440 apart, which leaves a gap of 40.
    button(e, "ClearHistoryButton", &panel, at({-220, 110}, {400, UiStyle::ButtonHeight}, {0.5f, 0}), "Clear history",
           UiStyle::Off)
        .addClickHandler([&history] { history.ClearHistory(); });
    button(e, "CloseHistory", &panel, at({220, 110}, {400, UiStyle::ButtonHeight}, {0.5f, 0}), "Done",
           UiStyle::Accent, UiStyle::Background)
        .addClickHandler([&history] { history.Close(); });
    root.add<Popup>([&history] { history.Close(); });
    root.setActive(false);

    // The button that opens it, right of the wheel-mode buttons.
    button(e, "HistoryButton", &modeRow, at({436, 0}, {136, 96}), "\u21BA", UiStyle::Off, UiStyle::Text,
           UiStyle::BodySize)
        .addClickHandler([&history] { history.Open(); });
}
