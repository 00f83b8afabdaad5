/*
 * Gives each entity a slot with a generation; expiring raises the generation, so old handles stay
 * dead when the slot is reused.
 */
#include "platform/scene/ref.h"

#include "platform/scene/type.h"

namespace platform {

Entity::Entity() {
    if (freeSlots_.empty()) {
        handle_.slot = static_cast<uint32_t>(generations_.size());
        generations_.push_back(1);
    } else {
        handle_.slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    handle_.generation = generations_[handle_.slot];
}

Entity::~Entity() {
    expire();
}

void Entity::expire() {
    // The destructor expires again, and a slot must not be freed twice.
    if (!handle_.alive()) return;
    ++generations_[handle_.slot];
    freeSlots_.push_back(handle_.slot);
}

void throwEmptyRef(const std::type_info& type) {
    fail("used an empty reference to {}", className(type));
}

}  // namespace platform
