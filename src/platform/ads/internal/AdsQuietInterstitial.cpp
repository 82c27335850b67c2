/*
 * Either posts a failure for each load or ignores it; the listener is called from the event pump,
 * not inside load().
 */
#include "platform/ads/internal/AdsQuietInterstitial.h"

#include "platform/ads/internal/AdsEventPump.h"

namespace rz {

AdsQuietInterstitial::AdsQuietInterstitial(Engine& engine, bool fails)
    : engine_(engine), fails_(fails), token_(std::make_shared<int>(0)) {}

void AdsQuietInterstitial::load() {
    if (!fails_) return;
    AdsEventPump::of(engine_).post(token_, [this] { fireFailedToLoad({"no advert available (fail provider)"}); });
}

}  // namespace rz
