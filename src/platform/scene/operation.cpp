/*
 * Pairs a component with an entry of its type's operation table, so the name is looked up once and
 * later calls use the stored pointer.
 */
#include "platform/scene/operation.h"

namespace platform {

BoundOperation BoundOperation::find(Component& target, std::string_view name) {
    const TypeInfo::Operation* operation = target.type().findOperation(name);
    return operation ? BoundOperation(target, operation) : BoundOperation();
}

BoundOperation BoundOperation::get(Component& target, std::string_view name) {
    BoundOperation found = find(target, name);
    if (!found) fail("{} has no operation \"{}\"", target.type().name, name);
    return found;
}

void BoundOperation::operator()(const Argument& argument) const {
    if (!operation_) fail("there is no operation to call");
    // Dereferencing `target_` throws if the component is gone.
    operation_->call(*target_, argument);
}

}  // namespace platform
