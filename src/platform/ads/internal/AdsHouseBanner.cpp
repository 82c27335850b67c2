/*
 * Shows a house advert as a strip on its own canvas. The constructor builds the view once,
 * inactive, and has the event pump call refresh() every frame; load(), show() and hide() change
 * flags, and refresh() turns those flags and the screen size into visibility and layout. The view
 * is a scene object that can go before this handle does, so viewAlive_ is checked before view_ or
 * the pointers into it are used.
 */
#include "platform/ads/internal/AdsHouseBanner.h"

#include "platform/ads/internal/AdsEventPump.h"
#include "platform/ads/internal/AdsHouseProvider.h"
#include "platform/ads/internal/AdsOverlay.h"
#include "platform/services/Services.h"
#include "platform/ui/ButtonControl.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UITextLabel.h"
#include "platform/ui/UiParts.h"
#include "platform/ui/UiStyle.h"

namespace rz {

namespace {
constexpr int SortOrder = 50;  // above the app's canvases, below an interstitial

using UiParts::rectObject;
}  // namespace

AdsHouseBanner::AdsHouseBanner(Engine& engine, std::string unitId, std::shared_ptr<const AdsProvider::Links> links)
    : engine_(engine), unitId_(std::move(unitId)), links_(std::move(links)), token_(std::make_shared<int>(0)) {
    // The click handler lives in the scene and could outlast this handle; a weak reference to the
    // token tells it whether "this" is still there.
    std::weak_ptr<int> guard = token_;
    engine_.build([&] {
        SceneObject& root = engine_.createObject(ObjectName);
        root.keepAcrossLoads();
        root.setActive(false);
        canvas_ = &root.add<Canvas>(Canvas::ScaleRule::Expand, SortOrder);
        viewAlive_ = root.add<AdsOverlay>().alive();
        view_ = &root;

        // along the bottom edge; its height follows the screen
        const UIRectDef strip{.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .sizeDelta = {0, 160}};
        SceneObject& s = rectObject(engine_, "BannerAd", &root, strip);
        strip_ = s.get<UIRect>();
        UIImageDef pic;
        pic.sprite = Sprite(AdsHouseProvider::BannerSprite);
        s.add<UIImage>(pic);
        // The whole strip is the advert's control; what lies on it takes no taps of its own.
        s.add<ButtonControl>().addClickHandler([this, guard] {
            // The link is read at the tap, not when the strip is built, so a later setLinks()
            // counts; with an empty link the tap does nothing.
            if (auto alive = guard.lock(); alive && links_ && !links_->banner.empty())
                engine_.services().openURL(links_->banner, "bannerLink");
        });

        // down the strip's left edge, as wide as the strip is high
        const UIRectDef art{.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .sizeDelta = {160, 0}};
        SceneObject& a = rectObject(engine_, "BannerAdArt", &s, art);
        art_ = a.get<UIRect>();
        UIImageDef artPic;
        artPic.sprite = Sprite(AdsHouseProvider::BannerArtSprite);
        artPic.blocksTaps = false;
        a.add<UIImage>(artPic);

        // The title's insets are left to refresh(), since they depend on the strip's height.
        UIRectDef title;
        title.anchorMin = {0, 0};
        title.anchorMax = {1, 1};
        UITextLabelDef t;
        t.text = "Razuvad Quiz: football trivia, free";
        t.fontSize = UiStyle::SmallSize;
        t.face = FontFace::Bold;
        t.align = HAlign::Left;
        t.shrinkToFit = true;
        t.minFontSize = 16;
        SceneObject& titled = rectObject(engine_, "BannerAdTitle", &s, title);
        titled.add<UITextLabel>(t);
        title_ = titled.get<UIRect>();

        // The inset of 36 and the width of 200 are counted again in refresh() for the title's
        // right edge, so change them together.
        SceneObject& p = rectObject(engine_, "BannerAdAction", &s, UiParts::pinned({1, 0.5f}, {-36, 0}, {200, 84}));
        UiParts::rounded(p, UiStyle::Accent, 36, false);
        UITextLabelDef pt;
        pt.text = "PLAY";
        pt.fontSize = UiStyle::SmallSize;
        pt.face = FontFace::Bold;
        pt.color = UiStyle::Background;
        rectObject(engine_, "BannerAdActionText", &p, UiParts::fill()).add<UITextLabel>(pt);

        UITextLabelDef bt;
        bt.text = "Ad";
        bt.fontSize = 22;
        bt.color = UiStyle::TextMuted;
        rectObject(engine_, "BannerAdBadge", &s, UiParts::pinned({0, 1}, {6, -6}, {52, 30})).add<UITextLabel>(bt);
    });
    // With token_ as the owner, the pump drops this call once the handle is gone. Running every
    // frame lets the strip follow a resized screen.
    AdsEventPump::of(engine_).everyFrame(token_, [this] { refresh(); });
    refresh();
}

AdsHouseBanner::~AdsHouseBanner() {
    // The token goes with the handle, so a load still waiting in the pump is dropped as well.
    if (viewAlive_ && *viewAlive_) view_->remove();
}

void AdsHouseBanner::refresh() {
    if (!viewAlive_ || !*viewAlive_) return;
    view_->setActive(loaded_ && !hidden_);
    const float scale = canvas_->scaleFactor();
    // Written as a negation so that NaN is turned away along with zero before the division; a
    // later frame tries again.
    if (!strip_ || !(scale > 0)) return;
    // Screen pixels become canvas units: 540 by 960 pixels give a height of 81, which at a scale
    // of 0.5 is 162 units.
    const float height = heightInPixels() / scale;
    strip_->setHeight(height);
    // The picture stays square whatever the strip's proportions (a wide landscape strip would
    // stretch it over the text); the title takes the room between it and the action.
    if (art_) art_->setSizeDelta({height, 0});
    if (title_) {
        // At a height of 162 the title starts at 170, just past the square picture, and ends 260
        // short of the right edge: the action's 200 and 36, and a gap of 24.
        title_->setOffsetMin({height + 8, 12});
        title_->setOffsetMax({-(200 + 36 + 24), -12});
    }
}

void AdsHouseBanner::load() {
    // A call while loading or after success does nothing, so the loaded handlers are told once.
    if (loading_ || loaded_) return;
    loading_ = true;
    AdsEventPump::of(engine_).post(
        token_,
        [this] {
            loading_ = false;
            loaded_ = true;
            refresh();
            // This comes last because a handler may destroy the banner, after which no member may
            // be touched; the strip is already up to date when handlers run.
            fireLoaded();
        },
        LoadDelay);
}

// Before the advert has loaded this only records the wish; the strip appears when loading ends.
void AdsHouseBanner::show() {
    hidden_ = false;
    refresh();
}

// Loading goes on while hidden, and the advert then stays out of sight until show().
void AdsHouseBanner::hide() {
    hidden_ = true;
    refresh();
}

bool AdsHouseBanner::shown() const { return viewAlive_ && *viewAlive_ && view_->shownInHierarchy(); }

float AdsHouseBanner::heightInPixels() const {
    return adaptiveHeight(engine_.screenWidth(), engine_.screenHeight());
}

}  // namespace rz
