/*
 * Gives each new group the next number from an atomic counter.
 */
#include "platform/draw/CachedGroup.h"

#include <atomic>

namespace rz {

namespace {
std::atomic<std::uint64_t> nextId{1};
}

CachedGroup::CachedGroup() : id_(nextId++) {}

}  // namespace rz
