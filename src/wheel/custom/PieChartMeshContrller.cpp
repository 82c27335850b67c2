#include "wheel/custom/PieChartMeshContrller.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "catalogue/ListTeamController.h"
#include "catalogue/TeamLookup.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/SpriteDisplay.h"
#include "platform/draw/Camera.h"
#include "platform/draw/TextMesh.h"
#include "platform/text/TextMetrics.h"
#include "state/GameState.h"
#include "state/SavedWheel.h"
#include "wheel/slots/ButtonSaveManage.h"
#include "wheel/custom/CircleController.h"
#include "wheel/custom/PieChartMesh.h"
#include "wheel/custom/SliceTest.h"

namespace rz {

namespace {
// A logo spans at most this share of its slice's width; glyphs of an em stand about this high.
constexpr double LogoSpan = 0.9;
constexpr double GlyphHeight = 0.95;
constexpr double LineSpacing = 1.17;  // the distance of two lines' baselines, in em
}  // namespace

void PieChartMeshContrller::onCreate() { registerAs(GameState::of(engine()).registered.pieChart); }

void PieChartMeshContrller::onFirstFrame() {
    myScale = object().localScale().x;
    Rescale();
    if (GameState::of(engine()).arr1.size() >= 1) {
        AddTextImageToWheel(GameState::of(engine()).arr1);
        if (!lastBuildComplete) return;
        if (alertPopup) alertPopup->setActive(false);
    } else if (alertPopup) {
        alertPopup->setActive(true);
    }
    GameState::of(engine()).enableWheelFunction = true;
}

void PieChartMeshContrller::Rescale() {
    // Before its first frame (a pie not shown yet) the scale it was built with is not known:
    // a resize then leaves it as it is, for the first frame to read.
    if (myScale <= 0) return;
    const float s = GameState::of(engine()).scaleObject;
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

void PieChartMeshContrller::layOutNames(const std::vector<SceneObject*>& names, int n) {
    if (names.empty()) return;
    SceneObject& pie = object();
    const Vec3 centre = pie.worldPosition();
    const double radius = 0.3 * pie.worldScale().x;  // the disc's radius in world units
    const double start = nameStart * radius;
    // the names end before the logos' inner edges
    double logoHalf = 0;
    for (SceneObject* c : pie.children())
        if (auto* d = c->get<SpriteDisplay>(); d && !c->removalPending())
            logoHalf = std::max(logoHalf, 0.5 * d->size().x * c->worldScale().x);
    const double end = distanceToCenter - logoHalf - nameGap * radius;
    const double room = end - start;
    Camera* cam = engine().mainCamera();
    const double ppu = cam ? cam->pixelsPerUnit() : 96.0;
    const double readable = minNamePixels / ppu;
    // the slice is narrowest where its name starts: the glyphs must fit its height there
    const double height = n >= 3 ? 2.0 * start * std::tan(std::numbers::pi / n) : radius;
    const double byHeight = height / GlyphHeight;
    const bool leaveOut = room <= 0 || byHeight < readable;

    // One line each, or, where the slices are tall enough, the long names on two lines split
    // at a space: whichever lets the names be larger.
    std::vector<std::string> full, split;
    double widest = 0, widestSplit = 0;
    for (SceneObject* o : names) {
        const TextMesh* t = o->getInChildren<TextMesh>();
        full.push_back(t ? t->text() : std::string());
        split.push_back(twoLines(full.back()));
        if (leaveOut || !t) continue;
        widest = std::max(widest, static_cast<double>(TextMetrics::lineWidthEm(full.back(), t->face())));
        for (const std::string& line : linesOf(split.back()))
            widestSplit = std::max(widestSplit, static_cast<double>(TextMetrics::lineWidthEm(line, t->face())));
    }
    auto sizeFor = [&](double width, double lines) {
        double v = std::min(nameSize * radius, byHeight / (lines == 1 ? 1.0 : lines * LineSpacing));
        return width > 0 ? std::min(v, room / width) : v;
    };
    const bool twoLine = widestSplit > 0 && sizeFor(widestSplit, 2) > sizeFor(widest, 1);
    double size = std::max(twoLine ? sizeFor(widestSplit, 2) : sizeFor(widest, 1), readable);
    if (twoLine) full = split;
    for (std::size_t k = 0; k < names.size(); ++k) {
        SceneObject& o = *names[k];
        TextMesh* t = o.getInChildren<TextMesh>();
        if (!t) continue;
        if (leaveOut) {
            // too thin for a readable name: the logos alone stand for the teams
            o.setActive(false);
            continue;
        }
        const double a = static_cast<double>(o.worldRotationZ()) * std::numbers::pi / 180.0;
        o.setWorldPosition({centre.x + static_cast<float>(start * std::cos(a)),
                            centre.y + static_cast<float>(start * std::sin(a)), o.worldPosition().z});
        const double unit = o.worldScale().x;
        if (unit <= 0) continue;
        t->setSize(static_cast<float>(size / unit));
        t->setAlign(HAlign::Left);
        std::string shown;
        for (const std::string& line : linesOf(full[k])) {
            if (!shown.empty()) shown += '\n';
            shown += fitted(line, t->face(), room / size);
        }
        t->setText(shown);
    }
}

std::string PieChartMeshContrller::twoLines(const std::string& name) {
    std::size_t best = std::string::npos;
    const auto mid = static_cast<long>(name.size());
    for (std::size_t i = 0; i < name.size(); ++i)
        if (name[i] == ' ' && (best == std::string::npos || std::labs(2 * static_cast<long>(i) - mid) <
                                                                 std::labs(2 * static_cast<long>(best) - mid)))
            best = i;
    if (best == std::string::npos) return name;
    return name.substr(0, best) + "\n" + name.substr(best + 1);
}

std::vector<std::string> PieChartMeshContrller::linesOf(const std::string& text) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == '\n')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

std::string PieChartMeshContrller::fitted(const std::string& name, FontFace face, double roomEm) {
    if (TextMetrics::lineWidthEm(name, face) <= roomEm) return name;
    // Shorten by whole characters (UTF-8 code points) until the name and the ellipsis fit.
    static const std::string Ellipsis = "\u2026";
    std::string cut = name;
    while (!cut.empty()) {
        std::size_t k = cut.size() - 1;
        while (k > 0 && (static_cast<unsigned char>(cut[k]) & 0xC0) == 0x80) --k;
        cut.erase(k);
        while (!cut.empty() && cut.back() == ' ') cut.pop_back();
        if (TextMetrics::lineWidthEm(cut + Ellipsis, face) <= roomEm) return cut + Ellipsis;
    }
    return Ellipsis;
}

void PieChartMeshContrller::AddTextImageToWheel(const SavedWheel& arr) {
    const int n = static_cast<int>(arr.size());
    lastBuildComplete = false;
    SceneObject& pie = object();
    const Vec3 centre = pie.worldPosition();
    const float pieScale = pie.worldScale().x;
    distanceToCenter = GameState::of(engine()).scaleObject * 2;
    localScale = LogoScaleFor(arr.size());
    bool logoScaleFitted = false;
    std::vector<SceneObject*> names;
    // The catalogue holder is looked up once per build; without it every entry is an error.
    const ListTeamController* lists = ListTeamController::find(engine());
    for (int i = 0; i < n; ++i) {
        const double alpha = LabelAngle(i, n);
        SceneObject& name = engine().copy(text, &pie, true);
        name.setWorldPosition(centre);
        name.setWorldRotationZ(static_cast<float>(alpha));
        names.push_back(&name);
        SceneObject& logo = engine().copy(image, &pie, true);
        if (!logoScaleFitted) {
            // The table's scale, or less where the slices are too thin for it: a logo never
            // reaches into its neighbours' slices.
            logoScaleFitted = true;
            const auto* d = logo.getInChildren<SpriteDisplay>();
            const double box = d ? d->size().x * pieScale : 0.0;
            if (n >= 2 && box > 0) {
                const double chord = 2.0 * distanceToCenter * std::sin(std::numbers::pi / n) * LogoSpan;
                localScale = std::min(localScale, static_cast<float>(chord / box));
            }
        }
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
        if (found.outcome == TeamLookup::Outcome::Error) {
            layOutNames(names, n);
            return;  // lastBuildComplete stays false
        }
        if (found.outcome == TeamLookup::Outcome::NoTeam) continue;
        if (auto* d = logo.getInChildren<SpriteDisplay>()) d->setSprite(found.team->imageTeam);
        if (auto* t = name.getInChildren<TextMesh>()) t->setText(found.team->nameTeam);
    }
    layOutNames(names, n);

    mPieChart = pie.get<PieChartMesh>();
    if (!mPieChart) mPieChart = &pie.add<PieChartMesh>();
    if (n < 5) {
        if (CircleController* circle = GameState::of(engine()).registered.circleController) {
            if (n == 0) circle->ChangeToEmpty();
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
