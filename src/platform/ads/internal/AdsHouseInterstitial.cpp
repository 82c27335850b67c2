/*
 * Builds the advert's whole object tree once, in the constructor, and keeps it switched off;
 * load(), show() and close() then only move the flags loading_, loaded_ and showing_ and switch
 * the root on or off. The order is load, wait, show, close, and show() does nothing until the
 * delayed callback has set loaded_. Events reach the listener through callbacks posted to
 * AdsEventPump, not from inside these calls. The view and the handle can go in either order, so
 * handlers in the view check a weak token and the handle checks viewAlive_.
 */
#include "platform/ads/internal/AdsHouseInterstitial.h"

#include "platform/ads/internal/AdsEventPump.h"
#include "platform/ads/internal/AdsHouseProvider.h"
#include "platform/ads/internal/AdsOverlay.h"
#include "platform/services/Services.h"
#include "platform/ui/ButtonControl.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Popup.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/ShapePainter.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UITextLabel.h"
#include "platform/ui/UiParts.h"
#include "platform/ui/UiStyle.h"

namespace rz {

namespace {
constexpr int SortOrder = 100;  // above everything, the banner included

using UiParts::rectObject;
using UiParts::rounded;
UITextLabelDef text(const std::string& s, float size, Color c, FontFace f = FontFace::Regular) {
    UITextLabelDef d;
    d.text = s;
    d.fontSize = size;
    d.color = c;
    d.face = f;
    d.wrap = true;
    return d;
}
}  // namespace

AdsHouseInterstitial::AdsHouseInterstitial(Engine& engine, std::string unitId,
                                           std::shared_ptr<const AdsProvider::Links> links)
    : engine_(engine), unitId_(std::move(unitId)), links_(std::move(links)), token_(std::make_shared<int>(0)) {
    // The handlers below live in the view and capture this, so each must lock this weak pointer
    // first; once token_ is gone with the handle, a late click does nothing.
    std::weak_ptr<int> guard = token_;
    engine_.build([&] {
        SceneObject& root = engine_.createObject(ObjectName);
        root.keepAcrossLoads();
        root.setActive(false);
        root.add<Canvas>(Canvas::ScaleRule::Expand, SortOrder);
        viewAlive_ = root.add<AdsOverlay>().alive();
        view_ = &root;

        const UIRectDef full = UiParts::fill();
        SceneObject& veil = rectObject(engine_, "InterstitialVeil", &root, full);
        UIImageDef vd;
        // Alpha 245 of 255 lets about 4 percent of the scene show through.
        vd.tint = Color{10, 14, 19, 245};
        veil.add<UIImage>(vd);

        // The same 900 by 1300 as the registered picture, which keeps its proportions.
        SceneObject& card = rectObject(engine_, "InterstitialPicture", &veil, UiParts::centred({0, 40}, {900, 1300}));
        UIImageDef cd;
        cd.sprite = Sprite(AdsHouseProvider::InterstitialSprite);
        card.add<UIImage>(cd);
        rectObject(engine_, "InterstitialTitle", &card, UiParts::centred({0, -180}, {800, 110}))
            .add<UITextLabel>(text("Razuvad Quiz", UiStyle::TitleSize + 16, UiStyle::Text, FontFace::Bold));
        rectObject(engine_, "InterstitialText", &card, UiParts::centred({0, -330}, {760, 170}))
            .add<UITextLabel>(text("How well do you know football? Clubs, nations and legends from 22 leagues.",
                                   UiStyle::BodySize, UiStyle::TextMuted));
        SceneObject& pill =
            rectObject(engine_, InstallName, &card, UiParts::centred({0, -520}, {560, UiStyle::ButtonHeight}));
        rounded(pill, UiStyle::Accent, UiStyle::CornerRadius * 2);
        pill.add<ButtonControl>().addClickHandler([this, guard] {
            // With no link set the tap does nothing; showing_ is untouched either way.
            if (auto alive = guard.lock(); alive && links_ && !links_->interstitial.empty())
                engine_.services().openURL(links_->interstitial, "interstitialLink");
        });
        rectObject(engine_, "InterstitialInstallText", &pill, full)
            .add<UITextLabel>(text("Free on the store", UiStyle::BodySize, UiStyle::Background, FontFace::Bold));

        rectObject(engine_, "InterstitialBadge", &veil, UiParts::pinned({0, 1}, {40, -60}, {120, 60}))
            .add<UITextLabel>(text("Ad", UiStyle::SmallSize, UiStyle::TextMuted, FontFace::Bold));

        SceneObject& x = rectObject(engine_, CloseName, &veil, UiParts::pinned({1, 1}, {-36, -40}, {120, 120}));
        UIImageDef xd;
        xd.sprite = Sprite(ShapePainter::DiscKey);
        xd.tint = UiStyle::Panel;
        x.add<UIImage>(xd);
        ButtonControl& b = x.add<ButtonControl>();
        rectObject(engine_, std::string(CloseName) + "Text", &x, full)
            .add<UITextLabel>(text("\u00D7", UiStyle::TitleSize, UiStyle::Text, FontFace::Bold));
        b.addClickHandler([this, guard] {
            if (auto alive = guard.lock()) close();
        });
        // the back key closes it as × does; a tap on the advert is not a way out
        PopupDef byBack;
        byBack.close = [this, guard] {
            if (auto alive = guard.lock()) close();
        };
        byBack.closesOnTap = false;
        veil.add<Popup>(byBack);
    });
}

AdsHouseInterstitial::~AdsHouseInterstitial() {
    // view_ is a plain pointer, so test the flag before each use of it.
    if (viewAlive_ && *viewAlive_) view_->remove();
}

void AdsHouseInterstitial::load() {
    // A repeated call while waiting posts no second callback, and an advert that is loaded or open
    // has to be shown and closed first.
    if (loading_ || loaded_ || showing_) return;
    loading_ = true;
    AdsEventPump::of(engine_).post(
        token_,
        [this] {
            loading_ = false;
            loaded_ = true;
            fireLoaded();
        },
        LoadDelay);
}

void AdsHouseInterstitial::show() {
    if (!loaded_ || showing_) return;
    loaded_ = false;  // a shown advert is used up
    showing_ = true;
    if (viewAlive_ && *viewAlive_) view_->setActive(true);
    // Both flags have changed before the listener hears of the opening, so a load() made from it
    // is ignored while the advert is up.
    AdsEventPump::of(engine_).post(token_, [this] { fireOpening(); });
}

void AdsHouseInterstitial::close() {
    // The × and the back key both end here; this check keeps a second call from posting a second
    // closed event.
    if (!showing_) return;
    showing_ = false;
    if (viewAlive_ && *viewAlive_) view_->setActive(false);
    // showing_ was cleared above, so a listener may call load() from the closed event.
    AdsEventPump::of(engine_).post(token_, [this] { fireClosed(); });
}

}  // namespace rz
