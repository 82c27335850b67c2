#include "scenes/WheelScene.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <numbers>
#include <string>
#include <vector>

#include "catalogue/Catalogue.h"
#include "catalogue/ListTeamController.h"
#include "platform/ui/AnimationFlags.h"
#include "platform/ui/ButtonControl.h"
#include "platform/draw/CachedGroup.h"
#include "platform/draw/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/core/DebugLog.h"
#include "platform/core/Engine.h"
#include "platform/draw/SpriteLibrary.h"
#include "platform/services/PreferencesStore.h"
#include "platform/core/FrameTicker.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/ShapePainter.h"
#include "platform/draw/SpriteDisplay.h"
#include "platform/draw/TextMesh.h"
#include "platform/text/TextMetrics.h"
#include "platform/physics/TriggerCollider.h"
#include "platform/ui/ConfettiBurst.h"
#include "platform/ui/FitInParent.h"
#include "platform/ui/Popup.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UITextLabel.h"
#include "platform/ui/UiStyle.h"
#include "scenes/CustomWheelScene.h"
#include "scenes/HistoryScene.h"
#include "scenes/PartyScene.h"
#include "scenes/SceneKit.h"
#include "shell/AdsManager.h"
#include "shell/AppConfig.h"
#include "shell/Background.h"
#include "shell/BackgroundPictures.h"
#include "state/GameState.h"
#include "state/PreferenceKeys.h"
#include "shell/ExitPanel.h"
#include "shell/GifButton.h"
#include "shell/RatePopup.h"
#include "scenes/ImportLinkSetup.h"
#include "shell/ScenesController.h"
#include "shell/ShareButton.h"
#include "shell/SoundKey.h"
#include "shell/TogleImage.h"
#include "wheel/party/PartyBoard.h"
#include "shell/VisibleManager.h"
#include "state/Variable.h"
#include "wheel/default/ChangeLogo.h"
#include "wheel/default/ClubText.h"
#include "wheel/default/Controller.h"
#include "wheel/default/DefaultWheelPicture.h"
#include "wheel/default/DefaultWheelTable.h"
#include "wheel/screen/LinearTimer.h"
#include "wheel/default/SpawnPlayer.h"
#include "wheel/default/SpinningTex.h"
#include "wheel/custom/CircleController.h"
#include "wheel/custom/PieChartMeshContrller.h"
#include "wheel/screen/ScreenShape.h"
#include "wheel/screen/UIController.h"
#include "wheel/custom/WheelController.h"
#include "wheel/screen/EmptyWheelNudge.h"
#include "wheel/screen/ScreenPictures.h"
#include "wheel/screen/WheelSounds.h"
#include "wheel/screen/WinGlow.h"
#include "wheel/screen/WinnerCard.h"

using namespace rz;
using namespace SceneKit;

namespace {

// ---- scene values ---------------------------------------------------------------------
// The default wheel: radius in world units, centre height, body and tick timing. A spin
// turns impulse / (inertia * drag) radians in all, so inertia 170 / (0.8 * 2 pi * 5) = 6.764
// with drag 0.8 turns the random force's spread (50 to 220) by exactly 5 turns: every rest
// angle is equally likely. A random spin makes 1.5 to 6.5 turns in 7 to 9 seconds; the
// meter's top force 503 gives 74.4 rad/s, under the physics' cap of 78.5 rad/s.
constexpr float WheelRadius = 2.4f;
constexpr float WheelCentreY = UIController::wheelCentreY;
constexpr float DefaultInertia = 6.764f;
constexpr float DefaultDrag = 0.8f;
constexpr float TimeColMax = 0.25f;
constexpr float PegRadius = 0.965f;  // fraction of the wheel radius
constexpr float CameraHalfHeight = Camera::DefaultHalfHeight;
constexpr float LogoAt = 0.83f;  // the default wheels' logos, as a share of the radius
// The spin button and the force meter on the hub, as diameters in wheel radii (at 540 x 960:
// 250 and 330 canvas units on a wheel of 230 pixels' radius).
constexpr float HubDiameter = 0.5425f;
constexpr float TimerDiameter = 0.716f;
constexpr float HubSize = 250;  // the spin button's diameter at screen fit 1, canvas units
constexpr Vec2 WinnerCardSize{900, 300};
// In landscape the card stands in the controls' column under the club and nation buttons.
constexpr Vec2 CardInColumn{0, -(640 + 0.5f * WinnerCardSize.y)};

constexpr const char* DiscSprite = DefaultWheelPicture::DiscKey;
constexpr const char* PointerSprite = ScreenPictures::PointerKey;
constexpr const char* PlaceholderSprite = ScreenPictures::PlaceholderKey;

constexpr float Pi = std::numbers::pi_v<float>;

// Height of a world point as a fraction of the screen (the camera sits at the origin).
float viewportY(float worldY) { return (worldY + CameraHalfHeight) / (2 * CameraHalfHeight); }

// ---- UI helpers ---------------------------------------------------------------------------


// ---- the default wheel's pictures ---------------------------------------------------------

// Where a default wheel's name goes inside its sector (units of the wheel's radius): on one
// line or on two, whichever is larger, starting where the sector is tall enough for it and
// ending before the logo.
struct SectorName {
    std::string text;
    float size;   // em
    float start;  // distance of the text's start from the centre
};

SectorName sectorName(const std::string& name, float halfAngleDegrees, float end) {
    constexpr float Inner = 0.31f;      // clear of the hub
    constexpr float MaxSize = 0.072f;
    constexpr float GlyphHeight = 0.95f, LineSpacing = 1.17f, Fill = 0.9f;
    // the sector's height at distance r is r * tall
    const float tall = 2.0f * std::tan(halfAngleDegrees * Pi / 180.0f) * Fill;
    SectorName best{name, 0, Inner};
    for (int lines = 1; lines <= 2; ++lines) {
        const std::string text = lines == 1 ? name : PieChartMeshContrller::twoLines(name);
        if (lines == 2 && text == name) break;
        float width = 0;
        for (const std::string& line : PieChartMeshContrller::linesOf(text))
            width = std::max(width, TextMetrics::lineWidthEm(line, FontFace::Bold));
        if (width <= 0) continue;
        const float height = lines == 1 ? GlyphHeight : GlyphHeight + LineSpacing;
        // from the inner edge if the sector is tall enough there, else from where it is
        float size = std::min(MaxSize, (end - Inner) / width);
        float start = Inner;
        if (size * height > tall * Inner) {
            size = std::min(MaxSize, end / (width + height / tall));
            start = std::max(Inner, size * height / tall);
        }
        if (size > best.size) best = {text, size, start};
    }
    return best;
}

Vec2 logoSizeOf(bool club) { return club ? Vec2{0.15f, 0.15f} : Vec2{0.17f, 0.1275f}; }

// Where each row's name goes on the club or nation picture. Measuring the names takes a few
// milliseconds: the club picture's are measured on a thread of its own while the scene is
// built (the picture is made in the first frame), the nation picture's when first needed.
using SectorNames = std::shared_future<std::vector<SectorName>>;
SectorNames sectorNames(bool club) {
    auto measure = [club] {
        std::vector<SectorName> out;
        const auto& rows = DefaultWheelTable::rows();
        for (int r = 0; r < DefaultWheelTable::RowCount; ++r) {
            const auto span = DefaultWheelPicture::spanOf(r);
            const float halfAngle = 0.5f * (span.to - span.from);
            out.push_back(sectorName(rows[static_cast<std::size_t>(r)].name(club), halfAngle,
                                     LogoAt - 0.5f * logoSizeOf(club).y - 0.02f));
        }
        return out;
    };
#ifdef __EMSCRIPTEN__
    return std::async(std::launch::deferred, measure).share();
#else
    return std::async(club ? std::launch::async : std::launch::deferred, measure).share();
#endif
}

// The club or nation picture: the painted disc, per row its name and logo at the middle of the
// row's range, and a tick peg ("Check") at every sector border, all at radius 1 and scaled
// by the wheel's radius; SpawnPlayer scales the copy by scaleObject.
ObjectTemplate wheelPicture(const std::string& name, bool club, std::vector<Sprite> logos, SectorNames names) {
    return ObjectTemplate{name, [club, logos, names](SceneObject& root) {
        Engine& e = root.engine();
        root.setLocalScale({1, 1, 1});
        SceneObject& art = e.createObject("Art", &root);
        art.setLocalScale({WheelRadius, WheelRadius, 1});
        // the crests may come a frame or a few after the disc, names and pegs
        art.add<CachedGroup>().setPicturesLate(true);
        SpriteDisplayDef disc;
        disc.sprite = Sprite(DiscSprite);
        disc.size = {2, 2};
        art.add<SpriteDisplay>(disc);
        const auto& rows = DefaultWheelTable::rows();
        for (int r = 0; r < DefaultWheelTable::RowCount; ++r) {
            const auto span = DefaultWheelPicture::spanOf(r);
            float angle = DefaultWheelPicture::pictureAngleAt(std::fmod(span.middle(), 360.0f));
            SceneObject& sector = e.createObject("Sector" + std::to_string(r + 1), &art);
            sector.setLocalRotation({0, 0, angle});
            const Vec2 logoSize = logoSizeOf(club);
            const SectorName& placed = names.get()[static_cast<std::size_t>(r)];
            SceneObject& n = e.createObject("SectorName" + std::to_string(r + 1), &sector);
            n.setLocalPosition({placed.start, 0, 0});
            TextMeshDef td;
            td.text = placed.text;
            td.size = placed.size;
            td.face = FontFace::Bold;
            td.color = UiStyle::Text;
            td.align = HAlign::Center;
            td.anchor = {HAlign::Left, VAlign::Middle};
            td.drawOrder = 2;
            n.add<TextMesh>(td);
            const std::int32_t logo = rows[static_cast<std::size_t>(r)].logo(club);
            SceneObject& l = e.createObject("SectorLogo" + std::to_string(r + 1), &sector);
            l.setLocalPosition({LogoAt, 0, 0});
            l.setLocalRotation({0, 0, -90});
            SpriteDisplayDef ld;
            if (static_cast<std::size_t>(logo) < logos.size()) ld.sprite = logos[static_cast<std::size_t>(logo)];
            ld.size = logoSize;
            ld.drawOrder = 1;
            l.add<SpriteDisplay>(ld);
        }
        const auto& borders = DefaultWheelPicture::borders();
        for (std::size_t i = 0; i < borders.size(); ++i) {
            float a = DefaultWheelPicture::pictureAngleAt(borders[i]) * Pi / 180.0f;
            SceneObject& peg = e.createObject("Check" + std::to_string(i + 1), &art);
            peg.setTag("Check");
            peg.setLocalPosition({PegRadius * std::cos(a), PegRadius * std::sin(a), 0});
            SpriteDisplayDef pd;
            pd.sprite = Sprite(ShapePainter::DiscKey);
            pd.size = {0.032f, 0.032f};
            pd.tint = DefaultWheelPicture::BorderColour;
            pd.drawOrder = 3;
            peg.add<SpriteDisplay>(pd);
            peg.add<TriggerCollider>().setCircle(0.017f);
        }
    }};
}

// Logo entries 1 .. 42 of ChangeLogo: the catalogue's flag or crest of the named team.
std::vector<Sprite> defaultLogos(const Catalogue* catalogue, DebugLog& log) {
    std::vector<Sprite> out(DefaultWheelTable::LogoCount + 1, Sprite(PlaceholderSprite));
    if (!catalogue) return out;
    for (std::int32_t logo = 1; logo <= DefaultWheelTable::LogoCount; ++logo) {
        const std::string name = DefaultWheelTable::catalogueNameOfLogo(logo);
        const bool national = logo <= 21;
        bool found = false;
        for (int r = 0; r < LeagueTable::RowCount && !found; ++r)
            for (const teams& t : catalogue->row(r).listTeam)
                if (t.nameTeam == name && t.isNational == national) {
                    out[static_cast<std::size_t>(logo)] = t.imageTeam;
                    found = true;
                    break;
                }
        if (!found) log.write("default wheel: no catalogue team named " + name + " for logo " + std::to_string(logo));
    }
    return out;
}

// ---- the settings switches ----------------------------------------------------------------

TogleImage& settingRow(Engine& e, SceneObject* panel, const std::string& tag, const std::string& title,
                const std::string& hint, float y) {
    SceneObject& row = rectObject(e, "Setting" + tag, panel, at({0, y}, {800, 130}));
    textObject(e, "Setting" + tag + "Title", &row, at({-130, 18}, {520, 60}), title, UiStyle::BodySize,
               UiStyle::Text, FontFace::Bold, HAlign::Left);
    textObject(e, "Setting" + tag + "Hint", &row, at({-130, -32}, {520, 44}), hint, UiStyle::SmallSize - 6,
               UiStyle::TextMuted, FontFace::Regular, HAlign::Left);
    SceneObject& sw = rectObject(e, "Switch" + tag, &row, at({290, 0}, {180, 92}));
    sw.setTag(tag);
    UIImage& track = rounded(sw, UiStyle::Off, 46);
    ButtonControl& ctl = sw.add<ButtonControl>();
    SceneObject& handle = rectObject(e, "Switch" + tag + "Handle", &sw, at({0, 0}, {72, 72}));
    UIImageDef hd;
    hd.sprite = Sprite(ShapePainter::DiscKey);
    hd.tint = UiStyle::Text;
    handle.add<UIImage>(hd);
    TogleImage& toggle = sw.add<TogleImage>();
    toggle.handle = &handle;
    toggle.togle = sw.get<UIRect>();
    toggle.handleOffset = 10;
    toggle.moveSpeed = 4;
    ctl.addClickHandler([&toggle] { toggle.Switch(); });
    // the track lights up while the handle is on the right half
    sw.add<FrameTicker>([&track, &handle](float) {
        Color want = handle.localPosition().x > 0 ? UiStyle::Accent : UiStyle::Off;
        if (track.color() != want) track.setColor(want);
    });
    return toggle;
}

// ---- the scene's parts, in the order they are built ---------------------------------------
// Each part makes its objects and returns those that later parts wire up. The order of the
// parts is the order of creation, which the first-frame steps rely on (the start-up load
// before its readers, the screen fit before the wheels) and which stacks the canvas (later
// parts draw above earlier ones).

// The pictures of this scene: the shared shapes, the catalogue's logos, the backgrounds, the
// default wheel's disc and the pictures both wheels' screens share.
void registerPictures(Engine& e, const Catalogue* catalogue) {
    SpriteLibrary& sprites = e.sprites();
    ShapePainter::registerDefaults(sprites);
    if (catalogue) catalogue->registerSprites(sprites);
    BackgroundPictures::registerAll(sprites);
    // painted at the size it is shown
    const ScreenShape shape = ScreenShape::of(static_cast<float>(e.screenWidth()), static_cast<float>(e.screenHeight()),
                                              0, UIController::defaultRoom());
    const float discPixels = 2.0f * WheelRadius * shape.pixelsPerUnit;
    if (DefaultWheelPicture::registerDisc(sprites, discPixels)) {
        // The app's first frame shows the disc and the chosen background: both are painted
        // on threads of their own while the rest of the scene is built.
        sprites.paintAhead(DiscSprite);
        const int shown = PreferenceKeys::read(e.prefs(), PreferenceKeys::Background, e.log());
        sprites.paintAhead(BackgroundPictures::key(shown >= 0 && shown < BackgroundPictures::Count ? shown : 0));
    }
    ScreenPictures::registerAll(sprites);
}

// What the scene holds before its wheels: the objects the other parts reach.
struct SceneCore {
    SceneObject* camera = nullptr;
    ScenesController* scenes = nullptr;
    VisibleManager* visible = nullptr;
    Background* background = nullptr;
    SceneObject* canvas = nullptr;
    UIController* ui = nullptr;
    SoundKey* soundKey = nullptr;
};

// Process-wide state first: its first-frame step loads the settings and saved wheels. Then
// the catalogue holder, navigation, the background behind the world, and the canvas with its
// controller, whose screen fit runs before the wheels' first frames.
SceneCore buildCore(Engine& e, const AppConfig& config, const Catalogue* catalogue) {
    SceneCore core;
    SceneObject& cam = e.createObject("Main Camera");
    cam.add<Camera>(CameraHalfHeight).setBackground(UiStyle::Background);
    core.camera = &cam;
    e.createObject("Variable").add<Variable>();
    AdsManager& ads = e.createObject("AdsManager").add<AdsManager>();
    ads.appId = config.appId;
    ads.bannerId = config.bannerId;
    ads.interstitialId = config.interstitialId;
    ads.bannerLink = config.bannerLink;
    ads.interstitialLink = config.interstitialLink;
    SceneObject& lists = e.createObject(ListTeamController::ObjectName);
    ListTeamController& ltc = lists.add<ListTeamController>();
    if (catalogue) ltc.fillFrom(*catalogue);
    core.scenes = &e.createObject("ScenesController").add<ScenesController>();
    core.visible = &e.createObject("VisibleManager").add<VisibleManager>();

    SceneObject& bg = e.createObject("Background");
    SpriteDisplayDef bgd;
    bgd.sprite = Sprite(BackgroundPictures::key(0));
    bgd.size = {2 * CameraHalfHeight * 0.9f, 2 * CameraHalfHeight * 1.6f};
    bgd.drawOrder = -100;
    bg.add<SpriteDisplay>(bgd);
    core.background = &bg.add<Background>();
    for (int i = 0; i < BackgroundPictures::Count; ++i)
        core.background->sprite.push_back(Sprite(BackgroundPictures::key(i)));

    SceneObject& canvasObj = e.createObject("Canvas");
    canvasObj.add<Canvas>();
    core.canvas = &canvasObj;
    core.ui = &canvasObj.add<UIController>();
    core.ui->canvas = canvasObj.get<UIRect>();
    core.ui->backdrop = &bg;
    core.ui->backdropSize = bgd.size;
    core.soundKey = &canvasObj.add<SoundKey>();
    return core;
}

// The default wheel's world objects: the turning body with its Controller and SpawnPlayer
// (the club and nation pictures), and the pointer's tick colliders at the rim.
struct DefaultWheelWorld {
    SceneObject* wheel = nullptr;       // "WheelControllerDefault"
    Controller* controller = nullptr;
    SpawnPlayer* spawn = nullptr;
    SceneObject* kimDefault = nullptr;  // "kimDefault"
    SceneObject* anchorKim = nullptr;   // "anchorKim", with Kim1 and Kim2
    std::vector<Sprite> logos;          // ChangeLogo's logo entries
};

DefaultWheelWorld buildDefaultWheelWorld(Engine& e, SceneObject& world, const Catalogue* catalogue,
                                         const SectorNames& clubNames) {
    DefaultWheelWorld out;
    SceneObject& wheel = e.createObject("WheelControllerDefault", &world);
    wheel.setLocalPosition({0, WheelCentreY, 0});
    BodyDef body;
    body.inertia = DefaultInertia;
    body.angularDrag = DefaultDrag;
    wheel.add<RigidBody2D>(body);
    Controller& controller = wheel.add<Controller>();
    controller.ticks.SoundSpin = WheelSounds::tick(e.sounds());
    controller.soundWin = WheelSounds::win(e.sounds());
    controller.ticks.timeColMax = TimeColMax;
    SpawnPlayer& spawn = wheel.add<SpawnPlayer>();
    out.logos = defaultLogos(catalogue, e.log());
    spawn.playerClub = wheelPicture("playerClub", true, out.logos, clubNames);
    spawn.playerNation = wheelPicture("playerNation", false, out.logos, sectorNames(false));

    SceneObject& kimDefault = e.createObject("kimDefault", &world);
    SceneObject& anchorKim = e.createObject("anchorKim", &kimDefault);
    anchorKim.setLocalPosition({0, WheelCentreY + WheelRadius * PegRadius, 0});
    tickColliders(e, anchorKim, "", controller.ticks.Kim1, controller.ticks.Kim2);
    out.wheel = &wheel;
    out.controller = &controller;
    out.spawn = &spawn;
    out.kimDefault = &kimDefault;
    out.anchorKim = &anchorKim;
    return out;
}

// The top bar: settings, background, the title, editor, share and the sister app's link.
void buildTopBar(Engine& e, const SceneCore& core, const AppConfig& config) {
    SceneObject& topBar = rectObject(e, "TopBar", core.canvas, pinned({0.5f, 1}, {0, 0}, {1080, 150}));
    UIImageDef barImg;
    barImg.tint = Color{UiStyle::Panel.r, UiStyle::Panel.g, UiStyle::Panel.b, 210};
    topBar.add<UIImage>(barImg);
    topBar.add<LinearTimer>();
    core.ui->inColumn.push_back(topBar.get<UIRect>());
    struct Icon {
        const char* name;
        const char* glyph;
        float x;
    };
    const Icon icons[] = {{"ButtonSetting", "\u2699", -450}, {"ButtonBackground", "\u25D0", -320},
                          {"ButtonEdit", "\u270E", 190},    {"ButtonShare", "\u2197", 320},
                          {"GifButton", "\u2605", 450}};
    std::vector<ButtonControl*> iconButtons;
    for (const Icon& ic : icons) {
        iconButtons.push_back(&button(e, ic.name, &topBar, at({ic.x, 0}, {110, 110}), ic.glyph, UiStyle::Off,
                                      UiStyle::Text, UiStyle::BodySize + 8));
    }
    textObject(e, "TitleText", &topBar, at({-65, 0}, {280, 90}), "razuvad", UiStyle::TitleSize, UiStyle::Accent,
               FontFace::Bold);
    UIController& ui = *core.ui;
    ScenesController& scenes = *core.scenes;
    iconButtons[0]->addClickHandler([&ui] { ui.ShowSettingPopUp(); });
    iconButtons[1]->addClickHandler([&ui] { ui.OpenBgSetting(); });
    iconButtons[2]->addClickHandler([&scenes] { scenes.LoadOption(); });
    ShareButton& share = iconButtons[3]->object().add<ShareButton>();
    share.linkStore = config.linkStore;
    iconButtons[3]->addClickHandler([&share] { share.OnAndroidTextSharingClick(); });
    GifButton& gif = iconButtons[4]->object().add<GifButton>();
    gif.linkStoreThangBan = config.linkStoreThangBan;
    iconButtons[4]->addClickHandler([&gif] { gif.ClickGifButton(); });
}

// The two wheel-mode buttons under the top bar.
SceneObject& buildModeButtons(Engine& e, const SceneCore& core) {
    UIController& ui = *core.ui;
    VisibleManager& visible = *core.visible;
    ScenesController& scenes = *core.scenes;
    UIRectDef modeDef = at({0, -212}, {760, 96}, {0.5f, 1});  // clear of the top bar
    SceneObject& modes = rectObject(e, "ModeButtons", core.canvas, modeDef);
    ui.inColumn.push_back(modes.get<UIRect>());
    SceneObject& defaultLook = rectObject(e, "DefaultButtonScenes", &modes, at({-185, 0}, {340, 96}));
    rounded(defaultLook, UIController::onColor);
    textObject(e, "DefaultButtonScenesText", &defaultLook, stretch(12), "Default", UiStyle::BodySize, UiStyle::Text,
               FontFace::Bold);
    ButtonControl& defaultMode = rectObject(e, "defaultButton", &defaultLook, stretch()).add<ButtonControl>();
    // The custom-mode button's picture and its control are two objects: the control takes no
    // taps in custom mode, and a switched-off control is drawn faded, which must not make the
    // mode that is on look off.
    SceneObject& customLook = rectObject(e, "CustomButtonScenes", &modes, at({185, 0}, {340, 96}));
    rounded(customLook, UIController::offColor);
    textObject(e, "CustomButtonScenesText", &customLook, stretch(12), "Custom", UiStyle::BodySize, UiStyle::Text,
               FontFace::Bold);
    SceneObject& customCtl = rectObject(e, "customButton", &customLook, stretch());
    ButtonControl& customMode = customCtl.add<ButtonControl>();
    ui.DefaultButtonScenes = &defaultLook;
    ui.CustomButtonScenes = &customLook;
    ui.customButton = &customCtl;
    visible.customButton = &customCtl;
    defaultMode.addClickHandler([&ui, &visible, &scenes] {
        ui.DefaultColor();
        visible.EnalbleCustomButton();
        scenes.LoadDefaul();
    });
    customMode.addClickHandler([&ui, &scenes] {
        ui.CustomColor();
        scenes.LoadCustom();
    });
    // The button of the mode that is on takes no taps, so tapping it never spends an advert
    // on a move to where the user already is.
    GameState& state = GameState::of(e);
    modes.add<FrameTicker>([&defaultMode, &state](float) { defaultMode.setEnabled(state.WheelModeScenes != 0); });
    return modes;
}

// The default wheel's result row, its caption, the club and nation choice and its pointer.
struct DefaultResultRow {
    SceneObject* result = nullptr;     // "imageResultDefaut", with "textResult"
    SceneObject* modeGroup = nullptr;  // "ModeButtonController"
    SceneObject* kimUI = nullptr;      // "kimUI": the pointer drawn on the canvas
};

DefaultResultRow buildDefaultResultRow(Engine& e, const SceneCore& core, const DefaultWheelWorld& wheel) {
    DefaultResultRow out;
    SceneObject& result = rectObject(e, "imageResultDefaut", core.canvas, at({-300, -420}, {170, 170}, {0.5f, 1}));
    UIImageDef resultImg;
    resultImg.sprite = Sprite(PlaceholderSprite);
    result.add<UIImage>(resultImg);
    ChangeLogo& changeLogo = result.add<ChangeLogo>();
    changeLogo.sprite = wheel.logos;
    SceneObject& textResult = textObject(e, "textResult", &result, at({415, 0}, {600, 130}, {0.5f, 0.5f}), "",
                                         UiStyle::TitleSize, UiStyle::Text, FontFace::Bold, HAlign::Left)
                                  .object();
    wheel.controller->imageResult = &result;
    wheel.controller->textResult = &textResult;
    resultHint(e, "ResultHintDefault", result, *textResult.get<UITextLabel>(), "Tap Spin to pick a team", [&e] {
        const GameState& s = GameState::of(e);
        return s.WheelModeScenes * 10 + (s.playerIsClub ? 1 : 2);
    });

    SceneObject& modeGroup = rectObject(e, "ModeButtonController", core.canvas, stretch());
    UITextLabel& caption = textObject(e, "ClubText", &modeGroup, at({0, -300}, {900, 60}, {0.5f, 1}), "",
                                      UiStyle::SmallSize, UiStyle::TextMuted);
    caption.setBacking(UiStyle::TextPlate);  // it lies over the background picture
    caption.object().add<ClubText>();
    ButtonControl& clubs = button(e, "ButtonClub", &modeGroup, at({-160, -580}, {290, 90}, {0.5f, 1}), "Clubs",
                                  UiStyle::On, UiStyle::Text, UiStyle::SmallSize + 4);
    ButtonControl& nations = button(e, "ButtonNation", &modeGroup, at({160, -580}, {290, 90}, {0.5f, 1}), "Nations",
                                    UiStyle::Off, UiStyle::Text, UiStyle::SmallSize + 4);
    for (SceneObject* o : {&result, &caption.object(), &clubs.object(), &nations.object()})
        core.ui->inColumn.push_back(o->get<UIRect>());
    SpawnPlayer& spawn = *wheel.spawn;
    clubs.addClickHandler([&spawn] { spawn.CreatePlayerClub(); });
    nations.addClickHandler([&spawn] { spawn.CreatePlayerNation(); });
    UIImage* clubsImg = clubs.object().get<UIImage>();
    UIImage* nationsImg = nations.object().get<UIImage>();
    GameState& state = GameState::of(e);
    modeGroup.add<FrameTicker>([clubsImg, nationsImg, &state](float) {
        Color c = state.playerIsClub ? UiStyle::On : UiStyle::Off;
        Color n = state.playerIsClub ? UiStyle::Off : UiStyle::On;
        if (clubsImg->color() != c) clubsImg->setColor(c);
        if (nationsImg->color() != n) nationsImg->setColor(n);
    });
    // The pointer, drawn on the canvas; UIController puts its tip at anchorKim's height.
    SceneObject& kimUI = pointerImage(e, "kimUI", &modeGroup, Sprite(PointerSprite));
    pointerName(e, kimUI, *wheel.wheel, false);
    core.ui->anchorKim = wheel.anchorKim;
    core.ui->kimUI = kimUI.get<UIRect>();
    out.result = &result;
    out.modeGroup = &modeGroup;
    out.kimUI = &kimUI;
    return out;
}

// The force meter and the default wheel's spin button on the wheel's hub; returns the button.
SceneObject& buildDefaultHub(Engine& e, const SceneCore& core, const DefaultWheelWorld& wheel) {
    UIController& ui = *core.ui;
    const float hubY = viewportY(WheelCentreY);
    SceneObject& timer = rectObject(e, "timer", core.canvas, at({0, 0}, {330, 330}, {0.5f, hubY}));
    UIImageDef timerImg;
    timerImg.sprite = Sprite(ShapePainter::DiscKey);
    timerImg.tint = UiStyle::Accent;
    timerImg.fill = FillMethod::Radial;
    timerImg.fillAmount = 0;
    timerImg.blocksTaps = false;
    timer.add<UIImage>(timerImg);
    timer.setActive(false);
    ui.timer = &timer;
    ui.hubDiscs.push_back({timer.get<UIRect>(), TimerDiameter});

    const SpinHub hub = spinHub(e, "SpinButtonDefault", core.canvas, hubY, HubSize, "SpinningTex", "");
    SceneObject& spinBtn = *hub.object;
    ButtonControl& spinCtl = *hub.control;
    hub.caption->object().add<SpinningTex>();
    ui.hubDiscs.push_back({spinBtn.get<UIRect>(), HubDiameter});
    // The release freezes the meter before the click spins with its value.
    Controller& controller = *wheel.controller;
    spinCtl.addPressHandler([&ui] { ui.SetForceTouch(); });
    spinCtl.addReleaseHandler([&ui] { ui.ResetForceTouch(); });
    spinCtl.addClickHandler([&controller] { controller.getTouch(); });
    spinCtl.bindKey(Key::Space);
    spinCtl.bindKey(Key::Return);
    return spinBtn;
}

// The custom wheel, in its own layer under the popups, wired into the mode switch and the
// screen fit; the add-group popup's button takes the user to the editor to fill it again.
CustomWheelObjects buildCustomPart(Engine& e, const SceneCore& core, SceneObject& world) {
    UIController& ui = *core.ui;
    VisibleManager& visible = *core.visible;
    ScenesController& scenes = *core.scenes;
    SceneObject& customLayer = rectObject(e, "CustomLayer", core.canvas, stretch());
    const CustomWheelObjects custom =
        buildCustomWheel(e, CustomWheelSlots{&world, &customLayer, core.camera->get<Camera>()});
    visible.imageResultCustom = custom.imageResult;
    visible.GroupButtonController = custom.groupButtonController;
    visible.SpinButtonCustom = custom.spinButton;
    visible.WheelControllerCustom = custom.wheel;
    visible.buttonSaveManager = custom.buttonSaveManager;
    visible.kimCustom = custom.kimCustom;
    visible.alertPopup = custom.alertPopup;
    ui.anchorKimCustom = custom.anchorKimCustom;
    ui.kimUICustom = custom.kimUICustom;
    ui.hubDiscs.push_back({custom.spinButton->get<UIRect>(), HubDiameter});
    for (SceneObject* o : custom.inColumn) ui.inColumn.push_back(o->get<UIRect>());
    for (SceneObject* o : {custom.alertPopup, custom.panelGroupButton})
        if (o) ui.onWheel.push_back(o->get<UIRect>());
    ui.addGroupButton2 = custom.addGroupButton2;
    ui.panelGroupButton = custom.panelGroupButton;
    ui.lastStanding = custom.lastStanding;
    ui.restoreWheelButton = custom.restoreWheelButton;
    if (custom.addGroupButton2)
        if (auto* add = custom.addGroupButton2->get<ButtonControl>())
            add->addClickHandler([&ui, &scenes] {
                ui.CloseAddGroupButton();
                scenes.LoadOption();
            });
    // "Add teams" on an empty wheel opens the editor on it; a Spin tap there lights the pencil too.
    if (custom.emptyAddTeams) custom.emptyAddTeams->addClickHandler([&scenes] { scenes.LoadOption(); });
    if (SceneObject* pencil = e.findAnyByName("ButtonEdit"); pencil && custom.emptyNudge)
        custom.emptyNudge->glowing.push_back(pencil->get<UIImage>());
    if (custom.panelGroupButton) {
        PopupDef closeAdd;
        closeAdd.close = [&ui] { ui.CloseAddGroupButton(); };
        closeAdd.closesOnTap = false;  // no dimmed area around it: the wheel stays in view
        custom.panelGroupButton->add<Popup>(closeAdd);
    }
    if (custom.spinButton)
        if (auto* spinCustom = custom.spinButton->getInChildren<ButtonControl>()) {
            spinCustom->bindKey(Key::Space);
            spinCustom->bindKey(Key::Return);
        }
    return custom;
}

// What follows a new screen fit once the wheels are built, in this order: the custom wheel's
// pie and slice pictures (the registered ones) and the default wheel's picture.
void followScreenFit(Engine& e, UIController& ui, SpawnPlayer& spawn) {
    GameState& state = GameState::of(e);
    ui.rescaled.push_back([&state] {
        if (PieChartMeshContrller* pie = state.registered.pieChart) pie->Rescale();
    });
    ui.rescaled.push_back([&state] {
        if (CircleController* circle = state.registered.circleController) circle->Rescale();
    });
    ui.rescaled.push_back([&spawn] { spawn.Rescale(); });
}

// The lit sector on a wheel: a world object that follows `turning` (hidden until a result).
WinGlow* winGlow(Engine& e, SceneObject& world, const std::string& name, SceneObject* turning, float radius) {
    SceneObject& o = e.createObject(name, &world);
    WinGlow& glow = o.add<WinGlow>();
    glow.wheel = turning;
    glow.radius = radius;
    glow.hubRadius = 0.5f * HubDiameter;
    glow.ListenForResults();
    o.setActive(false);
    return &glow;
}

// The winner card over the wheel's lower half, clear of the hub and of the lit sector under
// the pointer, and the confetti thrown from the pointer `kimUI`.
WinnerCard& buildWinnerCard(Engine& e, const SceneCore& core, SceneObject& kimUI) {
    const float hubY = viewportY(WheelCentreY);
    const Vec2 cardPlace{0, -(0.5f * HubSize + 30 + 0.5f * WinnerCardSize.y)};
    SceneObject& card = rectObject(e, "WinnerCard", core.canvas, at(cardPlace, WinnerCardSize, {0.5f, hubY}));
    rounded(card, UiStyle::Panel, UiStyle::CornerRadius, false);
    card.add<AnimationFlags>("Open");
    SceneObject& cardCrest = rectObject(e, "WinnerCrest", &card, at({-WinnerCardSize.x / 2 + 150, 0}, {220, 220}));
    UIImageDef crestDef;
    crestDef.blocksTaps = false;
    UIImage& crestImage = cardCrest.add<UIImage>(crestDef);
    UITextLabel& kicker = textObject(e, "WinnerKicker", &card, at({120, 70}, {560, 56}), WinnerCard::WinnerText,
                                     UiStyle::SmallSize, UiStyle::Accent, FontFace::Bold, HAlign::Left);
    UITextLabel& winnerName = textObject(e, "WinnerName", &card, at({120, -30}, {560, 140}), "",
                                         UiStyle::TitleSize + 8, UiStyle::Text, FontFace::Bold, HAlign::Left);
    winnerName.setWrap(true);
    WinnerCard& winnerCard = card.add<WinnerCard>();
    winnerCard.crest = &crestImage;
    winnerCard.teamName = &winnerName;
    winnerCard.kicker = &kicker;
    winnerCard.placeAtFit1 = cardPlace;
    core.ui->card = &winnerCard;
    core.ui->cardOnWheel = cardPlace;
    core.ui->cardInColumn = CardInColumn;
    SceneObject& confetti = rectObject(e, "Confetti", core.canvas, stretch());
    winnerCard.confetti = &confetti.add<ConfettiBurst>();
    winnerCard.pointer = kimUI.get<UIImage>();
    return winnerCard;
}

// The winner's moment: the lit sector on each wheel, the card and the confetti.
void buildWinMoment(Engine& e, const SceneCore& core, SceneObject& world, const DefaultWheelWorld& wheel,
                    const CustomWheelObjects& custom, SceneObject& kimUI) {
    wheel.controller->winGlow = winGlow(e, world, "WinGlowDefault", wheel.wheel, WheelRadius);
    WheelController* customController = custom.wheel ? custom.wheel->get<WheelController>() : nullptr;
    if (customController)
        customController->winGlow = winGlow(e, world, "WinGlowCustom", custom.wheel, CustomWheelValues::WheelRadius);
    WinnerCard& winnerCard = buildWinnerCard(e, core, kimUI);
    wheel.controller->winnerCard = &winnerCard;
    if (customController) customController->winnerCard = &winnerCard;
}

// The settings popup: the three switches and the keys. Returns the fight-mode switch.
TogleImage& buildSettingsPopup(Engine& e, const SceneCore& core) {
    UIController& ui = *core.ui;
    SceneObject* settingRoot = nullptr;
    SceneObject& settings = popup(e, "settingPopUp", core.canvas, {900, 900}, "Settings", &settingRoot);
    core.soundKey->soundSwitch = &settingRow(e, &settings, "Sound", "Sound", "Ticks and the win jingle", 230);
    TogleImage& fight = settingRow(e, &settings, "FightMode", "Fight mode", "Custom wheel: winners leave it", 70);
    settingRow(e, &settings, "AutoForce", "Random force", "Off: hold Spin to charge the force", -90);
    textObject(e, "settingKeys", &settings, at({0, -232}, {820, 50}),
               "Keys: Space or Enter spin · Esc back · M sound · F11 full screen", UiStyle::SmallSize - 8,
               UiStyle::TextMuted);
    button(e, "CloseSettingMode", &settings, at({0, -340}, {420, UiStyle::ButtonHeight}), "Done", UiStyle::Accent,
           UiStyle::Background)
        .addClickHandler([&ui] { ui.CloseSettingMode(); });
    settingRoot->add<Popup>([&ui] { ui.CloseSettingMode(); });
    settingRoot->setActive(false);
    ui.settingPopUp = settingRoot;
    return fight;
}

// One card of the background popup: background `i`'s picture and title, and the tick shown
// while it is the chosen one. Returns the card's picture; its mark goes to `mark`.
UIImage& backgroundCard(Engine& e, SceneObject& panel, Background& background, int i, SceneObject*& markOut) {
    float x = i % 2 == 0 ? -200.0f : 200.0f, y = i < 2 ? 260.0f : -130.0f;
    const std::string name = "ChangeBg" + std::to_string(i + 1);
    SceneObject& choice = rectObject(e, name, &panel, at({x, y}, {330, 360}));
    UIImage& card = rounded(choice, UiStyle::Off);
    ButtonControl& ctl = choice.add<ButtonControl>();
    SceneObject& thumb = rectObject(e, name + "Picture", &choice, at({0, 30}, {170, 250}));
    UIImageDef td;
    td.sprite = Sprite(BackgroundPictures::key(i));
    td.blocksTaps = false;
    thumb.add<UIImage>(td);
    textObject(e, name + "Text", &choice, at({0, -135}, {300, 56}), BackgroundPictures::title(i), UiStyle::SmallSize,
               UiStyle::Text);
    // The mark of the current choice: a tick in the card's corner.
    SceneObject& mark = rectObject(e, name + "Mark", &choice, pinned({1, 1}, {-12, -12}, {72, 72}));
    UIImageDef md;
    md.sprite = Sprite(ShapePainter::DiscKey);
    md.tint = UiStyle::Accent;
    md.blocksTaps = false;
    mark.add<UIImage>(md);
    textObject(e, name + "MarkText", &mark, stretch(), "\u2713", UiStyle::SmallSize, UiStyle::Background,
               FontFace::Bold);
    markOut = &mark;
    void (Background::*pick)() = i == 0 ? &Background::ChangeBg1 : i == 1 ? &Background::ChangeBg2
                                 : i == 2                         ? &Background::ChangeBg3
                                                                  : &Background::ChangeBg4;
    ctl.addClickHandler([&background, pick] { (background.*pick)(); });
    return card;
}

// The background popup: two rows of cards under the title and the Done button below them,
// each with room to spare.
void buildBackgroundPopup(Engine& e, const SceneCore& core) {
    UIController& ui = *core.ui;
    SceneObject* bgRoot = nullptr;
    SceneObject& bgPanel = popup(e, "backgroundSetting", core.canvas, {900, 1180}, "Background", &bgRoot);
    std::vector<UIImage*> cards;
    std::vector<SceneObject*> marks;
    for (int i = 0; i < BackgroundPictures::Count; ++i) {
        SceneObject* mark = nullptr;
        cards.push_back(&backgroundCard(e, bgPanel, *core.background, i, mark));
        marks.push_back(mark);
    }
    // The stored choice is the shown one; while the popup is open its card is selected.
    bgPanel.add<FrameTicker>([&e, cards, marks](float) {
        const int chosen = e.prefs().get(PreferenceKeys::Background, 0);
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const bool on = static_cast<int>(i) == chosen;
            const Color fill = on ? UiStyle::On : UiStyle::Off;
            if (cards[i]->color() != fill) cards[i]->setColor(fill);
            if (marks[i]->activeSelf() != on) marks[i]->setActive(on);
        }
    });
    button(e, "CloseBgSetting", &bgPanel, at({0, -470}, {420, UiStyle::ButtonHeight}), "Done", UiStyle::Accent,
           UiStyle::Background)
        .addClickHandler([&ui] { ui.CloseBgSetting(); });
    bgRoot->add<Popup>([&ui] { ui.CloseBgSetting(); });
    bgRoot->setActive(false);
    ui.backgroundSetting = bgRoot;
}

// The rating prompt: every start of this scene counts.
void buildRatePopup(Engine& e, const SceneCore& core, const AppConfig& config) {
    SceneObject* rateRoot = nullptr;
    SceneObject& ratePanel = popup(e, "ratePopup", core.canvas, {900, 700}, "Enjoying Razuvad?", &rateRoot);
    textObject(e, "ratePopupText", &ratePanel, at({0, 120}, {780, 120}), "\u2605\u2605\u2605\u2605\u2605",
               UiStyle::TitleSize + 20, UiStyle::Accent);
    textObject(e, "ratePopupHint", &ratePanel, at({0, 10}, {780, 60}), "A rating helps other fans find the wheel",
               UiStyle::SmallSize, UiStyle::TextMuted);
    RatePopup& rate = e.createObject("RatePopup", core.canvas).add<RatePopup>();
    rate.linkStore = config.linkStore;
    rate.ratePopup = rateRoot;
    button(e, "ButtonRate", &ratePanel, at({0, -120}, {600, UiStyle::ButtonHeight}), "Rate now", UiStyle::Accent,
           UiStyle::Background)
        .addClickHandler([&rate] { rate.clickButtonRate(); });
    button(e, "ButtonLater", &ratePanel, at({-160, -270}, {280, 110}), "Later", UiStyle::Off)
        .addClickHandler([&rate] { rate.clickButtonLater(); });
    button(e, "ButtonShareRate", &ratePanel, at({160, -270}, {280, 110}), "Share", UiStyle::On)
        .addClickHandler([&rate] { rate.OnAndroidTextSharingClick(); });
    rateRoot->add<Popup>([&rate] { rate.clickButtonLater(); });
    rateRoot->setActive(false);
}

// The exit panel, opened by holding the back key; built last, so it is above everything.
void buildExitPanel(Engine& e, const SceneCore& core) {
    SceneObject& exitObj = rectObject(e, "ExitPanel", core.canvas, stretch());
    UIImageDef exitVeil;
    exitVeil.tint = Color{8, 11, 15, 210};
    exitObj.add<UIImage>(exitVeil);
    exitObj.add<AnimationFlags>("Open");
    ExitPanel& exitPanel = exitObj.add<ExitPanel>();
    // A tap beside the box stays, as "Stay" does. The back key leaves it open: the panel is
    // what the back key opens when nothing else is.
    PopupDef exitDef;
    exitDef.close = [&exitPanel] { exitPanel.ClosePanel(); };
    AnimationFlags* exitAnim = exitObj.get<AnimationFlags>();
    exitDef.isOpen = [exitAnim] { return exitAnim->getBool("Open"); };
    exitDef.closesOnBack = false;
    exitObj.add<Popup>(exitDef);
    SceneObject& exitBox = rectObject(e, "ExitBox", &exitObj, at({0, 0}, {860, 480}));
    exitBox.add<FitInParent>();
    rounded(exitBox, UiStyle::Panel);
    textObject(e, "textExit", &exitBox, at({0, 90}, {760, 120}), "Leave the game?", UiStyle::TitleSize,
               UiStyle::Text, FontFace::Bold);
    // where the host has nothing to quit to (a browser tab opened on the app) Stay stands alone
    const bool canQuit = e.options().canQuit;
    ButtonControl& quit =
        button(e, "ButtonExit", &exitBox, at({-200, -110}, {340, UiStyle::ButtonHeight}), "Quit", UiStyle::On);
    quit.addClickHandler([&exitPanel] { exitPanel.Exit(); });
    quit.object().setActive(canQuit);
    button(e, "ButtonStay", &exitBox, at({canQuit ? 200.0f : 0.0f, -110}, {340, UiStyle::ButtonHeight}), "Stay",
           UiStyle::Accent, UiStyle::Background)
        .addClickHandler([&exitPanel] { exitPanel.ClosePanel(); });
}

}  // namespace

void buildWheelScene(Engine& e) {
    const AppConfig config = AppConfig::load(e.files(), e.log());
    const Catalogue::LoadResult& cat = Catalogue::standard();
    if (!cat.ok) e.log().write("catalogue: " + cat.error);
    const Catalogue* catalogue = cat.ok ? cat.catalogue.get() : nullptr;
    registerPictures(e, catalogue);
    const SectorNames clubNames = sectorNames(true);  // started before the rest of the scene is built

    const SceneCore core = buildCore(e, config, catalogue);
    SceneObject& world = e.createObject("World");
    const DefaultWheelWorld wheel = buildDefaultWheelWorld(e, world, catalogue, clubNames);
    buildTopBar(e, core, config);
    SceneObject& modes = buildModeButtons(e, core);
    const DefaultResultRow row = buildDefaultResultRow(e, core, wheel);
    SceneObject& spinButton = buildDefaultHub(e, core, wheel);
    VisibleManager& visible = *core.visible;
    visible.imageResultDefaut = row.result;
    visible.SpinButtonDefault = &spinButton;
    visible.ModeButtonController = row.modeGroup;
    visible.WheelControllerDefault = wheel.wheel;
    visible.kimDefault = wheel.kimDefault;

    const CustomWheelObjects custom = buildCustomPart(e, core, world);
    followScreenFit(e, *core.ui, *wheel.spawn);
    buildWinMoment(e, core, world, wheel, custom, *row.kimUI);
    // Popups above the wheels' controls, the exit panel above everything.
    buildHistory(e, *core.canvas, modes);
    PartyBoard& party = buildParty(e, *core.canvas, *core.canvas->findDescendant("CustomLayer"), modes, custom);
    core.ui->inColumn.push_back(party.area->get<UIRect>());
    core.ui->cardAvoids = party.area;  // the rows a result has just filled stay in view
    for (SceneObject* o : {party.offer, party.done}) core.ui->onWheel.push_back(o->get<UIRect>());
    // Fight mode and a party draw are one at a time: a draw that starts switches fight mode off.
    TogleImage& fight = buildSettingsPopup(e, core);
    party.endFightMode = [&fight] { fight.Flip(); };
    buildBackgroundPopup(e, core);
    buildRatePopup(e, core, config);
    buildImportLinkPopup(e, *core.canvas);  // over the rating prompt: a shared wheel's link
    buildExitPanel(e, core);
}
