#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/fields.h"

namespace platform {

/// Calls that a scene wires to a moment of a behaviour, such as a switch being thrown. Each names an object, one of the
/// operations of its components and perhaps an argument, in a field written as "../Door: Open, /Lamp: Dim 0.5". Empty
/// when nothing is wired.
class EventList {
public:
    struct Call {
        Ref<Object> target;
        std::string operation;
        std::string argument;  ///< Empty for none.
    };

    /// Makes the calls in the order written. An inactive target receives nothing, as with any message.
    void raise() const;

    bool empty() const { return calls.empty(); }

    std::vector<Call> calls;
};

/// Throws when a target is missing or none of its components has the operation.
void parseField(std::string_view text, EventList& list, const Object& owner);

/// A copy calls the copies of targets inside the template, and the same objects outside it.
void remapField(EventList& list, const CopyMap& copies);

}  // namespace platform
