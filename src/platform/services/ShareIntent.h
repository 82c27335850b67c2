// A share intent as the operating system's bridge takes it (Android's Intent on a phone):
// an action, a MIME type and text extras, or a chooser that wraps a target intent under a
// title. Started through ShareActivity.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rz {

class ShareIntent {
public:
    static constexpr const char* ACTION_SEND = "android.intent.action.SEND";
    static constexpr const char* ACTION_CHOOSER = "android.intent.action.CHOOSER";
    static constexpr const char* EXTRA_SUBJECT = "android.intent.extra.SUBJECT";
    static constexpr const char* EXTRA_TEXT = "android.intent.extra.TEXT";
    static constexpr const char* EXTRA_TITLE = "android.intent.extra.TITLE";

    ShareIntent() = default;
    ShareIntent(const ShareIntent& o) { *this = o; }
    ShareIntent& operator=(const ShareIntent& o);

    void setAction(std::string action) { action_ = std::move(action); }
    void setType(std::string type) { type_ = std::move(type); }
    void putExtra(const std::string& key, std::string value);

    const std::string& action() const { return action_; }
    const std::string& type() const { return type_; }
    // The extra under key, or "".
    std::string extra(const std::string& key) const;
    const std::vector<std::pair<std::string, std::string>>& extras() const { return extras_; }

    // A chooser titled `title` offering the apps that can take `target`.
    static ShareIntent createChooser(const ShareIntent& target, const std::string& title);
    const ShareIntent* target() const { return target_.get(); }

private:
    std::string action_;
    std::string type_;
    std::vector<std::pair<std::string, std::string>> extras_;
    std::unique_ptr<ShareIntent> target_;
};

}  // namespace rz
