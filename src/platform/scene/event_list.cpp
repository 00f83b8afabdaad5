/*
 * Turns wiring text into calls, checks them while parsing, and sends them as messages when raised.
 * Because `parseField` rejects an operation that no component of the target has, a misspelt one
 * shows up when the field is read and not when the moment comes.
 */
#include "platform/scene/event_list.h"

#include "platform/core/error.h"
#include "platform/scene/component.h"
#include "platform/scene/type.h"

namespace platform {

void EventList::raise() const {
    // A call may rewire or destroy the owner, so the list is copied first.
    const std::vector<Call> wired = calls;
    for (const Call& call : wired) {
        Object& target = *call.target;
        // Tested just before each send, since an earlier call may have switched this target off.
        if (!target.active()) continue;
        target.send(call.operation, call.argument.empty() ? Argument() : Argument(call.argument));
    }
}

void parseField(std::string_view text, EventList& list, const Object& owner) {
    list.calls.clear();
    for (const std::string_view item : splitList(text)) {
        const size_t colon = item.find(':');
        if (colon == std::string_view::npos) fail("\"{}\" is not \"OBJECT: OPERATION [ARGUMENT]\"", item);
        const std::vector<std::string_view> words = splitWords(item.substr(colon + 1));
        if (words.empty()) fail("\"{}\" names no operation", item);
        EventList::Call& call = list.calls.emplace_back();
        call.target = resolveReference(owner, trim(item.substr(0, colon)));
        call.operation = words.front();
        // The search starts at the colon, so that the same word in the object's name is not taken
        // for the operation. In "/Lamp: Dim 0.5" the colon is at 5 and "Dim" at 7, so the argument
        // is what follows position 10, inner spaces included.
        const size_t argument = item.find(words.front(), colon) + words.front().size();
        call.argument = trim(item.substr(argument));

        bool received = false;
        // One component that knows the operation is enough.
        call.target->forEach<Component>(
            [&](const Component& component) { received |= component.type().findOperation(call.operation) != nullptr; });
        if (!received) fail("nothing on \"{}\" receives \"{}\"", call.target->path(), call.operation);
    }
}

void remapField(EventList& list, const CopyMap& copies) {
    for (EventList::Call& call : list.calls) remapField(call.target, copies);
}

}  // namespace platform
