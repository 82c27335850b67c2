/*
 * Answers a load with a posted failure or with silence, and still reports the adaptive height for
 * the current screen, so a caller's layout gets a height although nothing is shown.
 */
#include "platform/ads/internal/AdsQuietBanner.h"

#include "platform/ads/internal/AdsEventPump.h"
#include "platform/core/Engine.h"

namespace rz {

AdsQuietBanner::AdsQuietBanner(Engine& engine, bool fails)
    : engine_(engine), fails_(fails), token_(std::make_shared<int>(0)) {}

void AdsQuietBanner::load() {
    if (!fails_) return;
    AdsEventPump::of(engine_).post(token_, [this] { fireFailedToLoad({"no advert available (fail provider)"}); });
}

float AdsQuietBanner::heightInPixels() const {
    return adaptiveHeight(engine_.screenWidth(), engine_.screenHeight());
}

}  // namespace rz
