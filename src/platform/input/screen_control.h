#pragma once

#include <optional>

#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/scene/type.h"

namespace platform {

class Camera;

/// A round control on the screen, such as the stick or a button. The finger that first touches it owns it until it
/// lifts, wherever it slides meanwhile; another finger can hold another control at the same time. A touch a little
/// beyond the art still takes it, so that a thumb need not aim.
class ScreenControl : public Component {
public:
    static void describe(Type<ScreenControl>& type);

    /// The distance of a touch from the centre over the reach of the control, if that is at most 1. The nearest
    /// control by this measure takes a touch that several could.
    virtual std::optional<float> reachOf(Vec2 pixel) const;

    float radius = 1;     ///< Of its art, in its own units.
    float margin = 0.4f;  ///< How far beyond its art a touch still takes it, as a share of `radius`.

    struct Circle {
        Vec2 centre;
        float radius;  ///< Of the art.
    };

    /// Where the art is in pixels, as the last camera that draws its layer sees it.
    std::optional<Circle> onScreen() const;

protected:
    /// That camera, if any.
    const Camera* camera() const;

    /// The point of its own xy plane that shows at a pixel.
    std::optional<Vec2> pointAt(Vec2 pixel) const;

private:
    friend class Controls;

    virtual void touch(Vec2 pixel) = 0;
    virtual void follow(Vec2 pixel) = 0;
    virtual void lift() = 0;

    /// At the start of each frame, after the fingers, keys and pads have had their say.
    virtual void refresh() {}

    void onEnable() override;
    void onDisable() override;
};

}  // namespace platform
