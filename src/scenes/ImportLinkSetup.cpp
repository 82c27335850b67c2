/*
 * Builds the hidden popup that offers a shared wheel: a veil, a panel with two wrapped texts, four
 * slot buttons and Cancel. ImportLinkPopup gets pointers to the popup root, the texts and the slot
 * buttons with their captions. A slot button calls AddAs with its number, while the Cancel button
 * and the Popup component share one Cancel call.
 */
#include "scenes/ImportLinkSetup.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/ButtonControl.h"
#include "platform/ui/FitInParent.h"
#include "platform/ui/Popup.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITextLabel.h"
#include "platform/ui/UiStyle.h"
#include "scenes/SceneKit.h"
#include "shell/ImportLinkPopup.h"

using namespace rz;
using namespace SceneKit;

void buildImportLinkPopup(Engine& e, SceneObject& canvas) {
    SceneObject& root = rectObject(e, "ImportLinkPopup", &canvas, stretch());
    UIImageDef veil;
    veil.tint = Color{8, 11, 15, 200};
    root.add<UIImage>(veil);
    SceneObject& panel = rectObject(e, "ImportLinkPanel", &root, at({0, 0}, {960, 1340}));
    panel.add<FitInParent>();
    rounded(panel, UiStyle::Panel);
    textObject(e, "ImportLinkTitle", &panel, topBand(UiStyle::Padding, UiStyle::Padding, 40, 90), "A shared wheel",
               UiStyle::TitleSize, UiStyle::Text, FontFace::Bold);
    UITextLabel& teams =
        textObject(e, "ImportLinkTeams", &panel, topBand(60, 60, 150, 230), "", UiStyle::SmallSize, UiStyle::Text);
    teams.setWrap(true);
    UITextLabel& skipped = textObject(e, "ImportLinkSkipped", &panel, topBand(60, 60, 390, 120), "",
                                      UiStyle::SmallSize - 4, UiStyle::Accent);
    skipped.setWrap(true);

    // On an object of its own that stays active, so it starts while the popup is hidden.
    ImportLinkPopup& offer = e.createObject("ImportLinkOffer", &canvas).add<ImportLinkPopup>();
    offer.popup = &root;
    offer.teamsText = &teams;
    offer.skippedText = &skipped;
    // k is the wheel number used in the names and passed to AddAs, and i is its array index, so
    // wheel 1 fills entry 0. The bands start at 530, 670, 810 and 950 and are 120 high, so the
    // last ends at 1070, above Cancel at 1110.
    for (int k = 1; k <= 4; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        const std::string name = "ImportLinkWheel" + std::to_string(k);
        ButtonControl& choice = button(e, name, &panel, topBand(60, 60, 530 + 140 * (k - 1), 120), "", UiStyle::On,
                                       UiStyle::Text, UiStyle::SmallSize);
        // k is captured by value because the click comes after the loop has ended.
        choice.addClickHandler([&offer, k] { offer.AddAs(k); });
        offer.slotButtons[i] = &choice.object();
        // The caption is found by the button's name plus "Text"; without a match the label entry
        // is null.
        SceneObject* caption = choice.object().findDescendant(name + "Text");
        offer.slotLabels[i] = caption ? caption->get<UITextLabel>() : nullptr;
    }
    button(e, "ImportLinkCancel", &panel, topBand(220, 220, 1110, 130), "Cancel", UiStyle::Off)
        .addClickHandler([&offer] { offer.Cancel(); });
    root.add<Popup>([&offer] { offer.Cancel(); });
    root.setActive(false);
}
