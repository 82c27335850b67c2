/*
 * Puts a text share in front of the user, through the system's share sheet or else through a sheet
 * built here. The object, its hidden sheet and its hidden toast are made together by current, and
 * from then on are only shown and hidden. startActivity stores the send in offered_, which the
 * copy and mail handlers read later, when a button is tapped.
 */
#include "shell/ShareActivity.h"

#include <cstdio>

#include "platform/ui/ButtonControl.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Popup.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Services.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UITextLabel.h"
#include "platform/ui/UiParts.h"
#include "platform/ui/UiStyle.h"

namespace rz {

namespace {
constexpr int SortOrder = 90;  // above the app, below an interstitial

using UiParts::fill;
using UiParts::label;
using UiParts::rectObject;
using UiParts::rounded;
}  // namespace

// Finds the object by its name, so no static pointer is needed; a found object that lacks this
// component leads to a new one being built.
ShareActivity& ShareActivity::current(Engine& engine) {
    if (SceneObject* o = engine.findAnyByName(ObjectName))
        if (auto* a = o->get<ShareActivity>()) return *a;
    ShareActivity* made = nullptr;
    engine.build([&] {
        SceneObject& o = engine.createObject(ObjectName);
        o.keepAcrossLoads();
        o.add<Canvas>(Canvas::ScaleRule::Expand, SortOrder);
        made = &o.add<ShareActivity>();
        made->buildSheet();
    });
    return *made;
}

void ShareActivity::buildSheet() {
    Engine& e = engine();
    SceneObject& sheet = rectObject(e, SheetName, &object(), fill());
    UIImageDef veil;
    veil.tint = Color{10, 14, 19, 190};
    sheet.add<UIImage>(veil);
    UIRectDef panelDef;
    panelDef.anchorMin = {0, 0};
    panelDef.anchorMax = {1, 0};
    panelDef.pivot = {0.5f, 0};
    panelDef.anchoredPosition = {0, 40};
    // The anchors span the sheet's width, so -80 means 80 narrower than the sheet, 40 free on each
    // side, while 640 is a plain height.
    panelDef.sizeDelta = {-80, 640};
    SceneObject& panel = rectObject(e, "ShareChooserPanel", &sheet, panelDef);
    rounded(panel, UiStyle::Panel);
    const UIRectDef titleDef = UiParts::topBand(UiStyle::Padding, UiStyle::Padding, 36, 90);
    title_ = &label(rectObject(e, "ShareChooserTitle", &panel, titleDef), "Share Via", UiStyle::TitleSize,
                    UiStyle::Text, FontFace::Bold);
    struct Choice {
        const char* name;
        const char* text;
        float y;
        Color colour;
        Color textColour;
        void (ShareActivity::*action)();
    };
    // Each y is an offset from the panel's mid-height, since both vertical anchors are 0.5.
    const Choice choices[] = {
        {"ShareCopyLink", "Copy link", 60, UiStyle::Accent, UiStyle::Background, &ShareActivity::CopyLink},
        {"ShareEmail", "Email", -100, UiStyle::On, UiStyle::Text, &ShareActivity::Email},
        {"ShareCancel", "Cancel", -250, UiStyle::Off, UiStyle::TextMuted, &ShareActivity::Cancel},
    };
    for (const Choice& c : choices) {
        UIRectDef d;
        d.anchorMin = {0, 0.5f};
        d.anchorMax = {1, 0.5f};
        d.anchoredPosition = {0, c.y};
        d.sizeDelta = {-2 * UiStyle::Padding, UiStyle::ButtonHeight};
        SceneObject& b = rectObject(e, c.name, &panel, d);
        rounded(b, c.colour);
        ButtonControl& ctl = b.add<ButtonControl>();
        label(rectObject(e, std::string(c.name) + "Text", &b, fill()), c.text, UiStyle::BodySize, c.textColour,
              FontFace::Bold);
        // The handler outlives choices, which ends with this method, so it captures its own copy
        // of the member pointer and not a reference to c.
        auto action = c.action;
        ctl.addClickHandler([this, action] { (this->*action)(); });
    }
    // The popup is given the same Cancel as the button, so both ways out hide the sheet and keep
    // it for the next share.
    sheet.add<Popup>([this] { Cancel(); });
    sheet.setActive(false);
    sheet_ = &sheet;

    SceneObject& toast = rectObject(e, "ShareToast", &object(), UiParts::pinned({0.5f, 0}, {0, 360}, {560, 110}));
    rounded(toast, UiStyle::Highlight);
    label(rectObject(e, "ShareToastText", &toast, fill()), "Link copied", UiStyle::BodySize, UiStyle::Text);
    toast.get<UIImage>()->setBlocksTaps(false);
    toast.setActive(false);
    toast_ = &toast;
}

void ShareActivity::startActivity(const ShareIntent& intent) {
    // Recorded ahead of the checks, so an intent that opens nothing is still listed.
    started_.push_back(intent);
    const ShareIntent* send = intent.target();
    // A bare ACTION_SEND stops here too: only a chooser that wraps a send goes further.
    if (intent.action() != ShareIntent::ACTION_CHOOSER || !send || send->action() != ShareIntent::ACTION_SEND)
        return;
    // The buttons are tapped after this call has returned, when the caller's intent may be gone,
    // so the send is copied.
    offered_ = *send;
    // the system's own share sheet where there is one; the app's chooser otherwise
    if (engine().services().shareText(send->extra(ShareIntent::EXTRA_SUBJECT), send->extra(ShareIntent::EXTRA_TEXT)))
        return;
    // The title comes from the chooser, while subject and text come from the send inside it.
    if (title_) title_->setText(intent.extra(ShareIntent::EXTRA_TITLE));
    if (sheet_) sheet_->setActive(true);
}

void ShareActivity::CopyLink() {
    engine().services().setClipboard(offered_.extra(ShareIntent::EXTRA_TEXT));
    Cancel();
    if (toast_) {
        toast_->setActive(true);
        // An earlier HideToast still waiting would hide the new toast too soon: with copies at 0
        // and 1.0 s, the toast must stay until 2.6 s, not 1.6 s.
        stopAllRoutines();
        startRoutine(HideToast());
    }
}

void ShareActivity::Email() {
    engine().services().openMailDraft(
        mailDraft(offered_.extra(ShareIntent::EXTRA_SUBJECT), offered_.extra(ShareIntent::EXTRA_TEXT)));
    Cancel();
}

void ShareActivity::Cancel() {
    if (sheet_) sheet_->setActive(false);
}

Routine ShareActivity::HideToast() {
    co_await WaitSeconds(1.6);
    if (toast_) toast_->setActive(false);
}

// Letters, digits and - . _ ~ pass unchanged and every other byte becomes %XX, so "A&B c" gives
// "A%26B%20c" and an & in the subject cannot start a new field.
std::string ShareActivity::mailDraft(const std::string& subject, const std::string& body) {
    auto encode = [](const std::string& s) {
        std::string out;
        // Unsigned matters for bytes above 0x7F: as a negative char, 0xC3 would format as FFFFFFC3
        // instead of C3.
        for (unsigned char c : s) {
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
                c == '.' || c == '~') {
                out += static_cast<char>(c);
            } else {
                // Holds the percent sign, two hex digits and the terminating zero, with nothing to
                // spare.
                char buf[4];
                std::snprintf(buf, sizeof buf, "%%%02X", c);
                out += buf;
            }
        }
        return out;
    };
    return "mailto:?subject=" + encode(subject) + "&body=" + encode(body);
}

}  // namespace rz
