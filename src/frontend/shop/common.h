#pragma once

#include "level/common.h"
#include "platform/platform.h"

namespace shop {

using namespace platform;
using namespace level;

/// The camera that the shops stand before: a map has one for its interface, and other screens only their main one.
inline Camera& interfaceCamera() {
    const Ref<Object> camera = tryFind("GUICamera");
    return camera ? camera->get<Camera>() : Camera::main();
}

}  // namespace shop
