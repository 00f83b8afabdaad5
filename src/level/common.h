#pragma once

#include "platform/platform.h"

namespace level {

using namespace platform;

/// `cached`, or else the scene's first `T`, which is then kept there. Empty when the scene has none.
template <class T>
Ref<T> cachedOrFound(Ref<T>& cached) {
    if (!cached) cached = findComponent<T>();
    return cached;
}

/// Gives a service's object the name that others know it by, and keeps it through scene loads.
inline void persistAs(Object& object, std::string_view name) {
    object.setName(name);
    object.persist();
}

}  // namespace level
