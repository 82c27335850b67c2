/*
 * Gives a share intent value semantics although it owns its target through a pointer, and keeps
 * its extras as a list with one entry per key.
 */
#include "platform/services/ShareIntent.h"

namespace rz {

ShareIntent& ShareIntent::operator=(const ShareIntent& o) {
    if (this == &o) return *this;
    action_ = o.action_;
    type_ = o.type_;
    extras_ = o.extras_;
    // Copying the target comes back to this operator through the copy constructor, so nested
    // targets are duplicated and no two intents share one.
    target_ = o.target_ ? std::make_unique<ShareIntent>(*o.target_) : nullptr;
    return *this;
}

void ShareIntent::putExtra(const std::string& key, std::string value) {
    // A key already there keeps its position and only its value changes.
    for (auto& [k, v] : extras_) {
        if (k == key) {
            v = std::move(value);
            return;
        }
    }
    extras_.emplace_back(key, std::move(value));
}

std::string ShareIntent::extra(const std::string& key) const {
    for (const auto& [k, v] : extras_)
        if (k == key) return v;
    return {};
}

ShareIntent ShareIntent::createChooser(const ShareIntent& target, const std::string& title) {
    ShareIntent c;
    c.setAction(ACTION_CHOOSER);
    c.putExtra(EXTRA_TITLE, title);
    c.target_ = std::make_unique<ShareIntent>(target);
    return c;
}

}  // namespace rz
