// The app's current activity as the share routine reaches it: the object on which other
// activities are started. Every started intent is recorded (what headless runs and tests
// read). A chooser around a text send opens the desktop's "Share Via" sheet: copy the link
// to the clipboard (ShareCopyLink), open a mail draft through the system's URL handler
// (ShareEmail), or cancel (ShareCancel). One object per engine, kept across loads.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/services/ShareIntent.h"

namespace rz {

class ShareActivity : public Behaviour {
public:
    static constexpr const char* ObjectName = "ShareActivity";
    static constexpr const char* SheetName = "ShareChooser";

    // The engine's current activity, made on first use.
    static ShareActivity& current(Engine& engine);

    void startActivity(const ShareIntent& intent);
    const std::vector<ShareIntent>& started() const { return started_; }

    // The sheet's choices.
    void CopyLink();
    void Email();
    void Cancel();

    // "mailto:" draft with subject and body, percent-encoded.
    static std::string mailDraft(const std::string& subject, const std::string& body);

private:
    void buildSheet();
    Routine HideToast();
    std::vector<ShareIntent> started_;
    ShareIntent offered_;  // the text send the sheet offers
    class SceneObject* sheet_ = nullptr;
    class SceneObject* toast_ = nullptr;
    class UITextLabel* title_ = nullptr;
};

}  // namespace rz
