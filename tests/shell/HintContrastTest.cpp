// The wheel screen's hint and caption text against what is drawn behind it, on each of the four
// background pictures: every pixel of the text's glyphs keeps at least 4.5:1 contrast with the
// pixel that shows there without the text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "platform/backend/HeadlessDisplay.h"
#include "platform/script/ObjectDump.h"
#include "platform/ui/UITextLabel.h"
#include "shell/WheelSceneFixture.h"

namespace {

double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(rz::Color c) { return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b); }
double contrast(rz::Color a, rz::Color b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct HintCase {
    friend void PrintTo(const HintCase& c, std::ostream* os) { *os << c.label << " on " << c.background; }
    int background;    // 0 slate, 1 pitch, 2 floodlights, 3 sunset
    int wheelMode;     // 0 default, 1 custom
    const char* label;
};

class HintContrast : public rztest::WheelSceneTest, public ::testing::WithParamInterface<HintCase> {
protected:
    std::vector<rz::Color> pixels(int x0, int y0, int x1, int y1) {
        auto* d = static_cast<rz::HeadlessDisplay*>(engine->display());
        std::vector<rz::Color> out;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) out.push_back(d->pixel(x, y));
        return out;
    }
};

TEST_P(HintContrast, GlyphsKeep45To1AgainstWhatIsBehindThem) {
    const HintCase c = GetParam();
    setPref("Background", c.background);
    rz::EngineOptions o = options();
    o.width = 390;
    o.height = 844;
    engine.reset();
    engine = rztest::startWheelScene(o, c.wheelMode, true, true);
    run("frames 10\n");
    rz::SceneObject* obj = find(c.label);
    ASSERT_TRUE(obj && obj->shownInHierarchy()) << c.label;
    auto* label = obj->get<rz::UITextLabel>();
    ASSERT_FALSE(label->text().empty());
    const nlohmann::json r = rz::ObjectDump::of(*obj)["screenRect"];
    const int x0 = std::max(0, static_cast<int>(r["x"].get<float>()));
    const int y0 = std::max(0, static_cast<int>(r["y"].get<float>()));
    const int x1 = std::min(o.width, static_cast<int>(r["x"].get<float>() + r["width"].get<float>()));
    const int y1 = std::min(o.height, static_cast<int>(r["y"].get<float>() + r["height"].get<float>()));
    const std::vector<rz::Color> with = pixels(x0, y0, x1, y1);
    const rz::Color text = label->color();
    label->setColor({text.r, text.g, text.b, 0});
    run("frames 1\n");
    const std::vector<rz::Color> without = pixels(x0, y0, x1, y1);
    int glyphPixels = 0;
    double worst = 100;
    for (std::size_t i = 0; i < with.size(); ++i) {
        // a pixel of the glyphs: changed by the text, and nearer the text's colour than what
        // is behind it (the outer edge blends into the background by design)
        if (contrast(with[i], without[i]) < 1.05) continue;
        if (contrast(with[i], text) > contrast(with[i], without[i])) continue;
        ++glyphPixels;
        worst = std::min(worst, contrast(text, without[i]));
    }
    ASSERT_GT(glyphPixels, 20) << "the text was drawn";
    EXPECT_GE(worst, 4.5) << c.label << " on background " << c.background;
}

std::vector<HintCase> hintCases() {
    std::vector<HintCase> out;
    for (int bg = 0; bg < 4; ++bg) {
        out.push_back({bg, 0, "ResultHintDefault"});
        out.push_back({bg, 0, "ClubText"});
        out.push_back({bg, 1, "ResultHintCustom"});
    }
    return out;
}
INSTANTIATE_TEST_SUITE_P(EachBackground, HintContrast, ::testing::ValuesIn(hintCases()),
                         [](const auto& info) {
                             return std::string(info.param.label) + "_on_" + std::to_string(info.param.background);
                         });

}  // namespace
