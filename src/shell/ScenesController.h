// Navigation entry points the screens' buttons call. Every move goes through
// AdsManager::ShowInterstitial with its post-advert action id. One per scene.
#pragma once
#include "platform/core/Behaviour.h"

namespace rz {

class ScenesController : public Behaviour {
public:
    void onCreate() override;

    void LoadCustom();             // wheel scene, default mode -> custom mode
    void LoadDefaul();             // wheel scene, custom mode -> default mode
    void LoadOption();             // wheel scene -> editor scene
    void LoadDefaultFromOption();  // editor scene -> wheel scene in default mode
    void LoadCustomFromOption();   // editor scene -> wheel scene in custom mode, on the wheel edited last
    int CurrentScenes() const;     // build index of the active scene

private:
    void gate(int actionId);
};

}  // namespace rz
