#include "scenes/CustomWheelScene.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/ButtonControl.h"
#include "platform/draw/CachedGroup.h"
#include "platform/draw/Camera.h"
#include "platform/core/Engine.h"
#include "platform/draw/SpriteLibrary.h"
#include "platform/draw/MeshDisplay.h"
#include "platform/draw/MeshHolder.h"
#include "platform/physics/RigidBody2D.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/ShapePainter.h"
#include "platform/draw/SpriteDisplay.h"
#include "platform/draw/TextMesh.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UITextLabel.h"
#include "platform/ui/UiStyle.h"
#include "scenes/SceneKit.h"
#include "state/GameState.h"
#include "platform/services/PreferencesStore.h"
#include "state/PreferenceKeys.h"
#include "platform/core/FrameTicker.h"
#include "wheel/screen/AddGroup2Position.h"
#include "wheel/screen/EmptyWheelNudge.h"
#include "wheel/slots/ButtonController.h"
#include "wheel/slots/ButtonSaveManage.h"
#include "wheel/custom/CheckPegs.h"
#include "wheel/custom/CircleController.h"
#include "wheel/custom/FightBar.h"
#include "wheel/custom/PieChartMeshContrller.h"
#include "wheel/custom/SectorColours.h"
#include "wheel/custom/SlicePicturePainter.h"
#include "wheel/custom/SpinTextWheelScene.h"
#include "wheel/screen/UIController.h"
#include "wheel/custom/WheelController.h"
#include "wheel/screen/ScreenPictures.h"
#include "wheel/screen/WheelSounds.h"
#include "wheel/screen/WinGlow.h"
#include "wheel/screen/WinnerCard.h"

using namespace rz;
using namespace SceneKit;

namespace {

// ---- scene values ---------------------------------------------------------------------
constexpr float WheelRadius = CustomWheelValues::WheelRadius;
constexpr float WheelCentreY = UIController::wheelCentreY;
constexpr float CameraHalfHeight = Camera::DefaultHalfHeight;
// The pie mesh has radius 0.3 in the pie object's units.
constexpr float PieScale = WheelRadius / 0.3f;
constexpr float PegRadius = 0.965f;  // pegs and the pointer's colliders, as a fraction of the radius
constexpr float RimWidth = 0.09f;    // the ring around the disc, world units
// Names: em size in world units; they start after the sixteen spaces, clear of the hub.
constexpr float NameSize = 0.15f;
// Logos: the template's box in the pie object's units; a build scales it by localScale
// (0.025 for up to 15 teams gives 0.42 world units at screen fit 1).
constexpr float LogoBox = 2.1f;
// Where the default wheel has its result, choice buttons, pointer and hub (canvas units).
constexpr float ResultTop = -420, ResultSize = 170;
constexpr float SlotRowTop = -580, SlotWidth = 220, SlotHeight = 90, SlotGap = 30;
constexpr float HubSize = 250;

constexpr const char* PointerSprite = ScreenPictures::PointerKey;
constexpr const char* PlaceholderSprite = ScreenPictures::PlaceholderKey;

float viewportY(float worldY) { return (worldY + CameraHalfHeight) / (2 * CameraHalfHeight); }

ObjectTemplate nameTemplate() {
    return {"SliceName", [](SceneObject& o) {
                TextMeshDef d;
                d.text = "Team";
                d.size = NameSize;
                d.face = FontFace::Bold;
                d.color = UiStyle::Text;
                d.anchor = {HAlign::Left, VAlign::Middle};
                d.drawOrder = 1;
                o.add<TextMesh>(d);
            }};
}

ObjectTemplate logoTemplate() {
    return {"SliceLogo", [](SceneObject& o) {
                SpriteDisplayDef d;
                d.sprite = Sprite(ShapePainter::DiscKey);
                d.size = {LogoBox, LogoBox};
                d.fitInside = true;  // flags keep their proportions
                d.drawOrder = 2;
                o.add<SpriteDisplay>(d);
            }};
}


// The rounded-rectangle picture in the colour that the highlight tint turns into UiStyle::On.
Sprite selectedUnderHighlight(Engine& e) {
    static constexpr const char* Key = "ui/rounded-under-highlight";
    if (!e.sprites().has(Key))
        e.sprites().addPainted(Key, [] {
            auto under = [](std::uint8_t want, std::uint8_t tint) {
                return static_cast<std::uint8_t>(std::min(255, (want * 255 + tint / 2) / tint));
            };
            const Color h = ButtonController::highlightColor;
            const Color c{under(UiStyle::On.r, h.r), under(UiStyle::On.g, h.g), under(UiStyle::On.b, h.b)};
            return ShapePainter::roundedRect(ShapePainter::RoundedSize, ShapePainter::RoundedSize,
                                             ShapePainter::RoundedRadius, 0, c);
        });
    return Sprite(Key);
}

// ---- the custom wheel's parts, in the order they are built ---------------------------------

// The turning wheel: body, WheelController, the cached picture of all it carries.
WheelController& buildWheelBody(Engine& e, const CustomWheelSlots& where) {
    SceneObject& wheel = e.createObject("WheelControllerCustom", where.world);
    wheel.setLocalPosition({0, WheelCentreY, 0});
    BodyDef body;
    body.inertia = CustomWheelValues::Inertia;
    body.angularDrag = 0.8f;
    wheel.add<RigidBody2D>(body);
    WheelController& controller = wheel.add<WheelController>();
    controller.ticks.SoundSpin = WheelSounds::tick(e.sounds());
    controller.soundWin = WheelSounds::win(e.sounds());
    controller.ticks.timeColMax = CustomWheelValues::TimeColMax;
    // The wheel and all it carries are drawn once and then turned as one picture. A wheel of
    // a few dozen teams shows finished in its first frame; on a larger one the logos come a
    // frame or a few after the slices and names, so it never waits for hundreds of pictures.
    wheel.add<CachedGroup>().setPicturesLateAbove(CustomWheelValues::LogosPaintedAtOnce);
    return controller;
}

// The ready-drawn 1 to 4 slice pictures, below the pie mesh, with the wheel's rim around
// them; both follow the screen fit through CircleController's scale.
void buildSlicePictures(Engine& e, SceneObject& wheel, const std::vector<Sprite>& slicePictures) {
    SceneObject& circle = e.createObject("CircleController", &wheel);
    circle.setLocalScale({WheelRadius, WheelRadius, 1});
    SpriteDisplayDef circleDef;
    circleDef.sprite = SlicePicturePainter::registerEmpty(e.sprites());  // until a wheel is built
    circleDef.size = {2, 2};
    circleDef.drawOrder = -2;
    circle.add<SpriteDisplay>(circleDef);
    CircleController& circleCtl = circle.add<CircleController>();
    circleCtl.sprite = slicePictures;
    circleCtl.empty = circleDef.sprite;
    SceneObject& rim = e.createObject("WheelRimCustom", &circle);
    SpriteDisplayDef rimDef;
    rimDef.sprite = Sprite(ShapePainter::DiscKey);
    const float rimDiameter = 2 * (WheelRadius + RimWidth) / WheelRadius;
    rimDef.size = {rimDiameter, rimDiameter};
    rimDef.tint = UiStyle::Panel;
    rimDef.drawOrder = -3;
    rim.add<SpriteDisplay>(rimDef);
}

// The pie object: its mesh begins sector 0 at 90 degrees of its own frame, so it is turned by
// -90 inside the wheel to put team i at i * 360 / n of the wheel's frame, where the names,
// logos, pegs and the result test have it. The tick pegs on the rim follow it.
PieChartMeshContrller& buildPie(Engine& e, SceneObject& wheel) {
    SceneObject& pie = e.createObject("pieChartCtrl", &wheel);
    pie.setLocalRotation({0, 0, -90});
    pie.setLocalScale({PieScale, PieScale, 1});
    pie.add<MeshHolder>();
    pie.add<MeshDisplay>(std::vector<Color>{}, -1);
    PieChartMeshContrller& pieCtl = pie.add<PieChartMeshContrller>();
    pieCtl.text = nameTemplate();
    pieCtl.image = logoTemplate();
    pie.add<SectorColours>();

    SceneObject& pegs = e.createObject("CheckPegs", &wheel);
    CheckPegs& pegCtl = pegs.add<CheckPegs>();
    pegCtl.rimRadius = WheelRadius * PegRadius;
    return pieCtl;
}

// The pointer's two tick colliders, at the rim under the pointer's tip; returns their
// anchor ("anchorKimCustom"), whose parent is "kimCustom".
SceneObject& buildPointerColliders(Engine& e, const CustomWheelSlots& where, WheelController& controller) {
    SceneObject& kim = e.createObject("kimCustom", where.world);
    SceneObject& anchor = e.createObject("anchorKimCustom", &kim);
    anchor.setLocalPosition({0, WheelCentreY + WheelRadius * PegRadius, 0});
    tickColliders(e, anchor, "Custom", controller.ticks.Kim1, controller.ticks.Kim2);
    return anchor;
}

// The result: the winner's logo with its name beside it.
SceneObject& buildResult(Engine& e, const CustomWheelSlots& where, WheelController& controller) {
    SceneObject& result =
        rectObject(e, "imageResult", where.canvas, at({-300, ResultTop}, {ResultSize, ResultSize}, {0.5f, 1}));
    SpriteDisplayDef resultDef;
    resultDef.sprite = Sprite(PlaceholderSprite);
    resultDef.size = {ResultSize, ResultSize};
    resultDef.fitInside = true;
    result.add<SpriteDisplay>(resultDef);
    UITextLabel& name = textObject(e, "textNameClub", &result, at({415, 0}, {600, 130}), "", UiStyle::TitleSize,
                                   UiStyle::Text, FontFace::Bold, HAlign::Left);
    controller.imageResult = &result;
    controller.textNameClub = &name;
    resultHint(e, "ResultHintCustom", result, name, "Tap Spin to pick a team", [&e] {
        const GameState& s = GameState::of(e);
        return s.WheelModeScenes * 10 + s.buttonStateInManual;
    });
    return result;
}

// The four wheel-slot buttons (ButtonController highlights the shown slot, ButtonSaveManage
// builds its wheel) and the pointer drawn among them.
struct SlotButtons {
    SceneObject* group = nullptr;  // "GroupButtonController"
    ButtonSaveManage* manage = nullptr;
    UIRect* kimUI = nullptr;       // "kimUICustom"
    std::vector<SceneObject*> buttons;  // "buttonSave1" .. "buttonSave4"
};

SlotButtons buildSlotButtons(Engine& e, const CustomWheelSlots& where, SceneObject& wheel,
                             PieChartMeshContrller& pieCtl) {
    SceneObject& group = rectObject(e, "GroupButtonController", where.canvas, stretch());
    ButtonController& slots = group.add<ButtonController>();
    ButtonSaveManage& manage = e.createObject("buttonSaveManager", where.canvas).add<ButtonSaveManage>();
    SceneObject* slotButtons[4] = {};
    // The slot buttons are tinted with the highlight and dim colours of ButtonController; their
    // picture is painted so that the highlight tint comes out as the selected colour (On) of the
    // tabs and every other selected control.
    const Sprite slotPicture = selectedUnderHighlight(e);
    for (int n = 1; n <= 4; ++n) {
        const float x = (static_cast<float>(n) - 2.5f) * (SlotWidth + SlotGap);
        ButtonControl& b = button(e, "buttonSave" + std::to_string(n), &group,
                                  at({x, SlotRowTop}, {SlotWidth, SlotHeight}, {0.5f, 1}), "Wheel " + std::to_string(n),
                                  Color::white(), UiStyle::Text, UiStyle::SmallSize + 4);
        b.object().get<UIImage>()->setSprite(slotPicture);
        b.object().get<UIImage>()->setColor(n == 1 ? ButtonController::highlightColor : ButtonController::dimColor);
        void (ButtonController::*light)() = n == 1   ? &ButtonController::HighLightButton1
                                            : n == 2 ? &ButtonController::HighLightButton2
                                            : n == 3 ? &ButtonController::HighLightButton3
                                                     : &ButtonController::HighLightButton4;
        b.addClickHandler([&slots, light] { (slots.*light)(); });
        slotButtons[n - 1] = &b.object();
    }
    // The wheel the app was left on: at start-up custom mode opens on it, as a tap on its button
    // would (once the wheel has built its first picture); every later change is remembered.
    where.canvas->add<FrameTicker>([&e, slotButtons, restored = false, remembered = -1](float) mutable {
        GameState& s = GameState::of(e);
        if (!restored && s.enableWheelFunction) {
            restored = true;
            if (s.WheelModeScenes == 1 && s.startSlot > 1 && s.startSlot <= 4)
                if (auto* b = slotButtons[static_cast<std::size_t>(s.startSlot - 1)]->get<ButtonControl>()) b->click();
        }
        if (!restored) return;
        const int shown = s.WheelModeScenes == 1 ? s.buttonStateInManual : 0;
        if (shown == remembered || shown < 0 || shown > 4) return;
        remembered = shown;
        if (e.prefs().get(PreferenceKeys::ShownWheel, 0) != shown) e.prefs().set(PreferenceKeys::ShownWheel, shown);
    });
    slots.button1 = slotButtons[0];
    slots.button2 = slotButtons[1];
    slots.button3 = slotButtons[2];
    slots.button4 = slotButtons[3];
    // Back on slot 1 the wheel shows saved wheel 1 again, the one the result test then reads.
    slots.returnedToSlot1 = [&e] {
        if (ButtonSaveManage* saves = GameState::of(e).registered.buttonSaveManage) saves->CreateWheel1();
    };
    // A slot chosen is a wheel to spin: the add-group popup closes. The winner's moment belongs
    // to the wheel it came from: it goes too.
    slots.beforeHighlight = [&e] {
        if (UIController* ui = GameState::of(e).registered.uiController) ui->CloseAddGroupButton();
        if (WheelController* w = GameState::of(e).registered.wheelController) {
            if (w->winnerCard) w->winnerCard->Hide();
            if (w->winGlow) w->winGlow->Hide();
        }
    };
    manage.buttonSave1 = slotButtons[0];
    manage.buttonSave2 = slotButtons[1];
    manage.buttonSave3 = slotButtons[2];
    manage.buttonSave4 = slotButtons[3];
    manage.pieController = &pieCtl;
    manage.pieChartCtrl = &pieCtl.object();
    manage.ojectOfPieChart = &wheel;

    SceneObject& kimUI = pointerImage(e, "kimUICustom", &group, Sprite(PointerSprite));
    pointerName(e, kimUI, wheel, true);
    return {&group, &manage, kimUI.get<UIRect>(), {slotButtons, slotButtons + 4}};
}

// The spin button on the hub. On an empty wheel a tap spins nothing and nudges instead.
SceneObject& buildSpinButton(Engine& e, const CustomWheelSlots& where, WheelController& controller,
                             EmptyWheelNudge& nudge) {
    const float hubY = viewportY(WheelCentreY);
    const SpinHub hub = spinHub(e, "SpinButtonCustom", where.canvas, hubY, HubSize, "SpinTextWheelScene", "Spin");
    ButtonControl& spinCtl = *hub.control;
    hub.caption->object().add<SpinTextWheelScene>();
    // The release freezes the force meter before the click spins with its value.
    spinCtl.addPressHandler([&e, &nudge] {
        if (nudge.ShownWheelEmpty()) return;
        if (UIController* ui = GameState::of(e).registered.uiController) ui->SetForceTouch();
    });
    spinCtl.addReleaseHandler([&e] {
        if (UIController* ui = GameState::of(e).registered.uiController) ui->ResetForceTouch();
    });
    spinCtl.addClickHandler([&controller, &nudge] {
        if (!nudge.Nudge()) controller.getTouch();
    });
    return *hub.object;
}

// The empty-wheel notice on the empty disc, clear of the hub so that Spin stays tappable: the
// title above the hub, "Add teams" below it, and the hint a Spin tap brings up.
struct EmptyAlert {
    SceneObject* alert = nullptr;     // "alertPopup"
    ButtonControl* addTeams = nullptr;  // "EmptyWheelAddTeams"
    EmptyWheelNudge* nudge = nullptr;
};

EmptyAlert buildEmptyAlert(Engine& e, const CustomWheelSlots& where) {
    const float hubY = viewportY(WheelCentreY);
    SceneObject& alert = rectObject(e, "alertPopup", where.canvas, at({0, 0}, {820, 700}, {0.5f, hubY}));
    UITextLabel& title = textObject(e, "alertPopupTitle", &alert, at({0, 255}, {740, 90}), "This wheel is empty",
                                    UiStyle::TitleSize, UiStyle::Text, FontFace::Bold);
    title.setBacking(UiStyle::TextPlate);
    UITextLabel& hint = textObject(e, "alertPopupHint", &alert, at({0, 170}, {740, 60}),
                                   "Add teams first: tap Add teams or \u270E", UiStyle::SmallSize, UiStyle::Text);
    hint.setBacking(UiStyle::TextPlate);
    hint.object().setActive(false);
    ButtonControl& add = button(e, "EmptyWheelAddTeams", &alert,
                                at({0, -(0.5f * HubSize + 40 + 0.5f * UiStyle::ButtonHeight)}, {460, UiStyle::ButtonHeight}),
                                "Add teams", UiStyle::Accent, UiStyle::Background, UiStyle::BodySize);
    EmptyWheelNudge& nudge = alert.add<EmptyWheelNudge>();
    nudge.alertPopup = &alert;
    nudge.hint = &hint.object();
    nudge.glowing.push_back(add.object().get<UIImage>());
    alert.setActive(false);
    return {&alert, &add, &nudge};
}

// Fight mode on the wheel: the "Fight" badge and "Undo" beside the rim's upper left and right
// (FightBar places them); shown and hidden with the custom wheel.
void buildFightBar(Engine& e, const CustomWheelSlots& where, SceneObject& group, WheelController& controller) {
    SceneObject& bar = rectObject(e, "FightBar", &group, stretch());
    SceneObject& badge = rectObject(e, "FightBadge", &bar, at({0, 0}, {200, 72}));
    rounded(badge, UiStyle::Panel);
    textObject(e, "FightBadgeText", &badge, stretch(8), "Fight", UiStyle::SmallSize, UiStyle::Accent, FontFace::Bold);
    ButtonControl& undo =
        button(e, "FightUndoButton", &bar, at({0, 0}, {200, 72}), "Undo", UiStyle::On, UiStyle::Text, UiStyle::SmallSize);
    FightBar& fight = bar.add<FightBar>();
    fight.badge = &badge;
    fight.undoButton = &undo.object();
    fight.wheel = &controller;
    fight.canvas = where.canvas;
    fight.cam = where.camera;
    fight.rimRadius = WheelRadius + RimWidth;
    undo.addClickHandler([&fight] { fight.Undo(); });
    badge.setActive(false);
    undo.object().setActive(false);
    controller.fightBar = &fight;
}

// The add-group popup, shown when fight mode has taken the last team; "Play again" (shown
// when the fight kept its start) sits under "Add teams". Both buttons stay over the wheel.
// Above them, the team the fight ended with is crowned ("Last one standing: ...").
struct AddGroupPopup {
    SceneObject* panel = nullptr;         // "panelGroupButton"
    UITextLabel* lastStanding = nullptr;  // "panelGroupButtonWinner"
    SceneObject* add = nullptr;           // "addGroupButton2"
    SceneObject* again = nullptr;         // "RestoreWheelButton"
};

AddGroupPopup buildAddGroupPopup(Engine& e, const CustomWheelSlots& where, SceneObject& wheel,
                                 WheelController& controller) {
    const float hubY = viewportY(WheelCentreY);
    SceneObject& panel = rectObject(e, "panelGroupButton", where.canvas, at({0, 20}, {820, 590}, {0.5f, hubY}));
    rounded(panel, Color{UiStyle::Panel.r, UiStyle::Panel.g, UiStyle::Panel.b, 240});
    textObject(e, "panelGroupButtonTitle", &panel, at({0, 230}, {740, 90}), "Every team is out!", UiStyle::TitleSize,
               UiStyle::Accent, FontFace::Bold);
    UITextLabel& lastStanding = textObject(e, "panelGroupButtonWinner", &panel, at({0, 160}, {740, 60}), "",
                                           UiStyle::BodySize, UiStyle::Text, FontFace::Bold);
    lastStanding.object().setActive(false);
    textObject(e, "panelGroupButtonHint", &panel, at({0, 98}, {740, 60}), "Fill the wheel again with new teams",
               UiStyle::SmallSize, UiStyle::TextMuted);
    panel.setActive(false);
    auto overWheel = [&](ButtonControl& b, Vec2 offset) {
        AddGroup2Position& place = b.object().add<AddGroup2Position>();
        place.wheelController = &wheel;
        place.canvas = where.canvas;
        place.cam = where.camera;
        place.offset = offset;
        b.object().setActive(false);
    };
    ButtonControl& add = button(e, "addGroupButton2", where.canvas, at({0, 0}, {460, UiStyle::ButtonHeight}),
                                "Add teams", UiStyle::Accent, UiStyle::Background, UiStyle::BodySize);
    overWheel(add, {0, 0});
    ButtonControl& again = button(e, "RestoreWheelButton", where.canvas, at({0, 0}, {460, UiStyle::ButtonHeight}),
                                  "Play again", UiStyle::On, UiStyle::Text, UiStyle::BodySize);
    overWheel(again, {0, -(UiStyle::ButtonHeight + 30)});
    again.addClickHandler([&controller] { controller.RestoreWheel(); });
    return {&panel, &lastStanding, &add.object(), &again.object()};
}

}  // namespace

CustomWheelObjects buildCustomWheel(Engine& e, const CustomWheelSlots& where) {
    const std::vector<Sprite> slicePictures = SlicePicturePainter::registerAll(e.sprites());
    ShapePainter::registerDefaults(e.sprites());
    WheelController& controller = buildWheelBody(e, where);
    SceneObject& wheel = controller.object();
    buildSlicePictures(e, wheel, slicePictures);
    PieChartMeshContrller& pieCtl = buildPie(e, wheel);
    SceneObject& anchor = buildPointerColliders(e, where, controller);
    SceneObject& result = buildResult(e, where, controller);
    const SlotButtons slots = buildSlotButtons(e, where, wheel, pieCtl);
    const EmptyAlert empty = buildEmptyAlert(e, where);
    SceneObject& alert = *empty.alert;
    SceneObject& spin = buildSpinButton(e, where, controller, *empty.nudge);
    controller.alertPopup = &alert;
    pieCtl.alertPopup = &alert;
    slots.manage->alertPopup = &alert;
    buildFightBar(e, where, *slots.group, controller);
    const AddGroupPopup addGroup = buildAddGroupPopup(e, where, wheel, controller);

    CustomWheelObjects out;
    out.wheel = &wheel;
    out.pie = &pieCtl.object();
    out.imageResult = &result;
    out.groupButtonController = slots.group;
    out.spinButton = &spin;
    out.buttonSaveManager = &slots.manage->object();
    out.kimCustom = anchor.parent();
    out.anchorKimCustom = &anchor;
    out.kimUICustom = slots.kimUI;
    out.alertPopup = &alert;
    out.emptyAddTeams = empty.addTeams;
    out.emptyNudge = empty.nudge;
    out.addGroupButton2 = addGroup.add;
    out.panelGroupButton = addGroup.panel;
    out.lastStanding = addGroup.lastStanding;
    out.restoreWheelButton = addGroup.again;
    out.inColumn.push_back(&result);
    for (SceneObject* b : slots.buttons) out.inColumn.push_back(b);
    return out;
}
