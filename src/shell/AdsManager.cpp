/*
 * Puts an interstitial advert, when one may be shown, between a request to move and the move
 * itself. ShowInterstitial records the action, then either shows the advert or calls PerformAction
 * straight away. After an advert the close handler only raises interstitialAdsClose, and the next
 * onFrame lowers it and performs the recorded action. Setup runs in two steps: onCreate registers
 * the object and obtains the provider, and onFirstFrame starts it before requesting any advert.
 */
#include "shell/AdsManager.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "shell/VisibleManager.h"
#include "state/GameState.h"

namespace rz {

void AdsManager::onCreate() {
    // A copy that fails to register stops here, so it is not kept across loads and gets no
    // provider.
    if (!registerAs(GameState::of(engine()).registered.adsManager)) return;
    object().keepAcrossLoads();
    if (!provider) provider = AdsProvider::make(engine(), engine().options().ads);
}

AdsManager::~AdsManager() {
    // Handles go before the provider that made them.
    interstitial.reset();
    bannerView.reset();
    provider.reset();
}

void AdsManager::onFirstFrame() {
    // The registration test keeps a rejected copy from using the provider it never made;
    // initialised_ limits the start-up to one run.
    if (GameState::of(engine()).registered.adsManager != this || initialised_) return;
    initialised_ = true;
    provider->initialise(appId);
    provider->setLinks({bannerLink, interstitialLink});
    RequestBanner();
    RequestInterstitial();
    // Counting from start-up means the first interstitial also waits out the full interval.
    lastTimeShowInterstitial = engine().clock().time();
}

void AdsManager::RequestBanner() {
    bannerView.reset();
    bannerView = provider->createBanner(bannerId);
    if (!bannerView) return;
    // Handlers are attached before load(), so a result reported during that call is not missed.
    bannerView->subscribeLoaded([this](const void* s, const AdsEventArgs& a) { HandleBannerLoaded(s, a); });
    bannerView->subscribeFailedToLoad([this](const void* s, const AdsEventArgs& a) { HandleBannerFailedToLoad(s, a); });
    bannerView->load();
}

void AdsManager::RequestInterstitial() {
    interstitial.reset();
    interstitial = provider->createInterstitial(interstitialId);
    if (!interstitial) return;
    interstitial->subscribeLoaded([this](const void* s, const AdsEventArgs& a) { HandleInterstitialLoaded(s, a); });
    interstitial->subscribeFailedToLoad(
        [this](const void* s, const AdsEventArgs& a) { HandleInterstitialFailedToLoad(s, a); });
    interstitial->subscribeOpening([this](const void* s, const AdsEventArgs& a) { HandleInterstitialOpened(s, a); });
    interstitial->subscribeClosed([this](const void* s, const AdsEventArgs& a) { HandleInterstitialClosed(s, a); });
    interstitial->load();
}

bool AdsManager::runsOnDevice() const { return !engine().options().authoring; }

void AdsManager::ShowInterstitial(int actionId) {
    // Stored before the branch, because onFrame reads it once the advert has closed.
    actionAfterCloseInterstitialAds = actionId;
    const double now = engine().clock().time();
    // If any condition fails, the move happens at once without an advert. With the last one at 100
    // s, a request at 150 s goes straight through, while one at 190 s may show.
    if (interstitial && interstitial->isLoaded() && runsOnDevice() &&
        now - lastTimeShowInterstitial >= interstitialMinInterval) {
        lastTimeShowInterstitial = now;
        interstitial->show();
        return;
    }
    PerformAction(actionId);
}

void AdsManager::PerformAction(int actionId) {
    switch (actionId) {
        case 0:
            // Without a registered visible manager, modes 0 and 2 change nothing.
            if (VisibleManager* visible = GameState::of(engine()).registered.visibleManager) visible->ShowDefaltMode();
            break;
        case 1:
            engine().loadScene(1);
            break;
        case 2:
            if (VisibleManager* visible = GameState::of(engine()).registered.visibleManager) visible->ShowCustomMode();
            break;
        case 3:
            engine().loadScene(0);
            break;
        default:
            break;
    }
}

void AdsManager::onFrame() {
    if (!interstitialAdsClose) return;
    interstitialAdsClose = false;
    PerformAction(actionAfterCloseInterstitialAds);
}

float AdsManager::GetBannerHeight() const { return bannerView ? bannerView->heightInPixels() : 0.0f; }

void AdsManager::HandleBannerLoaded(const void*, const AdsEventArgs&) { GameState::of(engine()).bannerLoadStatus = true; }
void AdsManager::HandleBannerFailedToLoad(const void*, const AdsEventArgs&) { GameState::of(engine()).bannerLoadStatus = false; }
void AdsManager::HandleInterstitialLoaded(const void*, const AdsEventArgs&) {}
void AdsManager::HandleInterstitialFailedToLoad(const void*, const AdsEventArgs&) {}

void AdsManager::HandleInterstitialOpened(const void*, const AdsEventArgs&) {
    if (bannerView) bannerView->hide();
}

void AdsManager::HandleInterstitialClosed(const void*, const AdsEventArgs&) {
    if (bannerView) bannerView->show();
    interstitialAdsClose = true;
    // An interstitial is used once, so its replacement is requested as soon as it closes.
    RequestInterstitial();
}

}  // namespace rz
