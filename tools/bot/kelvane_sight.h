#pragma once

#include "platform/platform.h"

namespace bot {

/// What the fast hero's bot looks at through the main camera: everything a player sees but the hero and the interface.
inline platform::LayerMask scenery() {
    using platform::Layer;
    return platform::pickableLayers().without(Layer("Hero")).without(Layer("UI")).without(Layer("Interface"));
}

/// The ray through that place on the screen, in shares of its width and height from the bottom left.
inline platform::Ray rayAt(float across, float up) {
    return platform::Camera::main().screenRay(platform::Vec2(across, up) * platform::Vec2(platform::screenSize()));
}

}  // namespace bot
