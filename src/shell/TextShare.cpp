/*
 * Wraps a plain-text send in a chooser and hands it to the engine's ShareActivity.
 */
#include "shell/TextShare.h"

#include "platform/core/Engine.h"
#include "shell/ShareActivity.h"
#include "platform/services/ShareIntent.h"

namespace rz {

// The strings are taken by value because the routine resumes after the caller's statement has
// ended, when references could dangle.
Routine TextShare::Run(Engine* engine, std::string subject, std::string text) {
    co_await EndOfFrame{};
    ShareIntent intent;
    intent.setAction(ShareIntent::ACTION_SEND);
    intent.setType("text/plain");
    intent.putExtra(ShareIntent::EXTRA_SUBJECT, subject);
    intent.putExtra(ShareIntent::EXTRA_TEXT, text);
    ShareActivity& activity = ShareActivity::current(*engine);
    ShareIntent chooser = ShareIntent::createChooser(intent, ChooserTitle);
    activity.startActivity(chooser);
}

}  // namespace rz
