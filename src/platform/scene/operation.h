#pragma once

#include <string_view>

#include "platform/scene/type.h"

namespace platform {

/// One named operation of one component, found by its name in the class's `describe` table, as a state machine finds
/// the companion of a state. It reads as empty when there is no such operation or the component is gone.
class BoundOperation {
public:
    BoundOperation() = default;

    /// Empty when the component's class declares no operation of that name, which is no error.
    static BoundOperation find(Component& target, std::string_view name);

    /// Throws when the class declares no operation of that name.
    static BoundOperation get(Component& target, std::string_view name);

    explicit operator bool() const { return operation_ && target_; }

    /// The operation's name, also once the component is gone; empty for none.
    std::string_view name() const { return operation_ ? operation_->name : std::string_view(); }
    Ref<Component> target() const { return target_; }

    /// Runs it on its component. Throws when it is empty; an error of the operation reaches the caller.
    void operator()(const Argument& argument = {}) const;

    /// The same operation of the same component.
    bool operator==(const BoundOperation& other) const {
        return target_ == other.target_ && operation_ == other.operation_;
    }

private:
    BoundOperation(Component& target, const TypeInfo::Operation* operation) : target_(target), operation_(operation) {}

    Ref<Component> target_;
    const TypeInfo::Operation* operation_ = nullptr;
};

}  // namespace platform
