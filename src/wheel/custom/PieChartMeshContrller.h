// Turns a saved wheel into the custom wheel on screen: for entry i of n a slice name and a
// slice logo at (i + 1/2) * 360 / n degrees (counter-clockwise from the right, pointer at 90;
// names read outward along their slice),
// made from the two templates as children of the pie object, and behind them the disc: the
// pie mesh for five or more teams, the ready-drawn 1 to 4 slice picture of CircleController
// otherwise. Sits on the pie object. Callers clear the old children and turn the wheel back
// to 0 first (ButtonSaveManage, WheelController). Builds saved wheel 1 before the first frame.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/text/FontFace.h"

namespace rz {

class PieChartMesh;
class SavedWheel;
class SceneObject;

class PieChartMeshContrller : public Behaviour {
public:
    ObjectTemplate text;   // carries a text mesh
    ObjectTemplate image;  // carries a sprite display
    PieChartMesh* mPieChart = nullptr;
    std::optional<std::vector<float>> mData;
    float distanceToCenter = 2;
    float localScale = 0;
    SceneObject* alertPopup = nullptr;
    float myScale = 0;
    // False when the last build ended at an entry it could not resolve (no number, or a
    // number outside its list): the callers then leave out what they meant to do after it.
    bool lastBuildComplete = true;
    // The names (scene values, shares of the disc's radius): each starts outside the hub and
    // ends before the logos; all names of a wheel share one size, at most nameSize, shrunk
    // to fit the longest (on two lines where the slices are tall enough and that is larger),
    // never below minNamePixels on screen (a name still too long then ends in an ellipsis).
    // Slices too thin for readable glyphs show their logos alone.
    float nameStart = 0.3f;
    float nameGap = 0.025f;
    float nameSize = 0.0625f;
    float minNamePixels = 9.0f;

    void onCreate() override;
    void onFirstFrame() override;

    void AddTextImageToWheel(const SavedWheel& arr);
    // The pie object, and the names and logos it carries, take the wheels' current screen-fit
    // scale (after a window resize).
    void Rescale();
    static std::vector<float> GenerateRandomValues(int length);
    // The logo scale for a wheel of n teams.
    static float LogoScaleFor(std::size_t n);
    // The angle of entry i's name and logo on a wheel of n, in degrees: the middle of its slice.
    static double LabelAngle(int i, int n);
    // `name`, or as much of it as fits roomEm em with an ellipsis after it.
    static std::string fitted(const std::string& name, FontFace face, double roomEm);
    // `name` on two lines, split at the space nearest its middle (one line without a space).
    static std::string twoLines(const std::string& name);
    static std::vector<std::string> linesOf(const std::string& text);

private:
    void layOutNames(const std::vector<SceneObject*>& names, int n);
};

}  // namespace rz
