#include "wheel/custom/PieChartMeshContrller.h"

#include <cmath>
#include <numbers>
#include <string>

#include "catalogue/ListTeamController.h"
#include "catalogue/TeamLookup.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/SpriteDisplay.h"
#include "platform/draw/TextMesh.h"
#include "state/SaveData.h"
#include "state/SavedWheel.h"
#include "state/Variable.h"
#include "wheel/slots/ButtonSaveManage.h"
#include "wheel/custom/CircleController.h"
#include "wheel/custom/PieChartMesh.h"
#include "wheel/custom/SliceTest.h"

namespace rz {

namespace {
// The gap between the wheel's centre and the start of each name.
const std::string NameIndent = "                ";
}  // namespace

void PieChartMeshContrller::onCreate() { registerAs(Instance); }

void PieChartMeshContrller::onFirstFrame() {
    myScale = object().localScale().x;
    Rescale();
    if (Variable::arr1.size() >= 1) {
        AddTextImageToWheel(Variable::arr1);
        if (!lastBuildComplete) return;
        if (alertPopup) alertPopup->setActive(false);
    } else if (alertPopup) {
        alertPopup->setActive(true);
    }
    ButtonSaveManage::enableWheelFunction = true;
}

void PieChartMeshContrller::Rescale() {
    const float s = SaveData::scaleObject;
    object().setLocalScale({myScale * s, myScale * s, 1});
}

float PieChartMeshContrller::LogoScaleFor(std::size_t n) {
    if (n <= 15) return 0.025f;
    if (n <= 23) return 0.019f;
    if (n == 24) return 0.017f;
    if (n <= 29) return 0.012f;
    if (n <= 39) return 0.01f;
    return 0.012f;
}

double PieChartMeshContrller::LabelAngle(int i, int n) { return SliceTest::middle(i, n); }

std::vector<float> PieChartMeshContrller::GenerateRandomValues(int length) {
    return std::vector<float>(static_cast<std::size_t>(length < 0 ? 0 : length), 20.0f);
}

void PieChartMeshContrller::AddTextImageToWheel(const SavedWheel& arr) {
    const int n = static_cast<int>(arr.size());
    lastBuildComplete = false;
    localScale = LogoScaleFor(arr.size());
    distanceToCenter = SaveData::scaleObject * 2;
    SceneObject& pie = object();
    const Vec3 centre = pie.worldPosition();
    // The catalogue holder is looked up once per build; without it every entry is an error.
    const ListTeamController* lists = ListTeamController::find(engine());
    for (int i = 0; i < n; ++i) {
        const double alpha = LabelAngle(i, n);
        SceneObject& name = engine().copy(text, &pie, true);
        name.setWorldPosition(centre);
        name.setWorldRotationZ(static_cast<float>(alpha));
        SceneObject& logo = engine().copy(image, &pie, true);
        logo.setWorldPosition(centre);
        logo.setWorldRotationZ(static_cast<float>(alpha - 90));
        logo.setLocalScale({localScale, localScale, localScale});
        const double rad = alpha * std::numbers::pi / 180.0;
        logo.setWorldPosition({centre.x + static_cast<float>(distanceToCenter * std::cos(rad)),
                               centre.y + static_cast<float>(distanceToCenter * std::sin(rad)), logo.worldPosition().z});

        const TeamLookup::Result found =
            lists ? TeamLookup::fromText(*lists, arr[static_cast<std::size_t>(i)]) : TeamLookup::Result{};
        // An entry that cannot be resolved ends the build here: the entries before it keep
        // their names and logos, this one the templates', and the disc stays as it was.
        if (found.outcome == TeamLookup::Outcome::Error) return;  // lastBuildComplete stays false
        if (found.outcome == TeamLookup::Outcome::NoTeam) continue;
        auto* d = logo.getInChildren<SpriteDisplay>();
        if (d) d->setSprite(found.team->imageTeam);
        if (auto* t = name.getInChildren<TextMesh>()) {
            t->setText(NameIndent + found.team->nameTeam);
            // a long name is drawn smaller so that it ends before its logo, not under it
            const float logoHalf = d ? d->size().x * logo.worldScale().x * 0.5f : 0.0f;
            const float room = distanceToCenter - logoHalf - 0.04f * SaveData::scaleObject;
            const float unit = name.worldScale().x;
            if (room > 0 && unit > 0) t->setMaxWidth(room / unit);
        }
    }

    mPieChart = pie.get<PieChartMesh>();
    if (!mPieChart) mPieChart = &pie.add<PieChartMesh>();
    if (n < 5) {
        if (CircleController* circle = CircleController::Instance) {
            if (n == 1) circle->ChangeTo1Slice();
            if (n == 2) circle->ChangeTo2Slice();
            if (n == 3) circle->ChangeTo3Slice();
            if (n == 4) circle->ChangeTo4Slice();
        }
        mPieChart->MeshClear();
    } else {
        mPieChart->Init(mData, 100, 0, 100, {});
        mData = GenerateRandomValues(n);
        mPieChart->Draw(mData, n);
    }
    lastBuildComplete = true;
}

}  // namespace rz
