#pragma once

#include "platform/scene/object.h"

namespace runner {

/// A component whose object is used again and again along the track: an enemy, a coin, a pickup, a vine.
class Reusable {
public:
    virtual ~Reusable() = default;

    /// Becomes as new, whatever state it was left in. Called right after the entity or terrain piece that holds it has
    /// been moved into place, the first time too.
    virtual void restore() = 0;
};

/// Restores every `Reusable` on `root` and below it, parents first, inactive objects included.
inline void restoreAll(platform::Object& root) {
    root.forTree(
        [](platform::Object& part) { part.forEach<Reusable>([](Reusable& reusable) { reusable.restore(); }); });
}

}  // namespace runner
