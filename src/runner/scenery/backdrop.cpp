/*
 * Places scenery relative to the main camera once a frame in onLateUpdate, at order 100, so that
 * it reads where the cameras ended up. Backdrop takes the camera's x and y and scales with its
 * view, while ParallaxStrip moves in local coordinates on top of that. ChangeBgd runs on request
 * and copies image and tint.
 */
#include "runner/scenery/backdrop.h"

namespace runner {
namespace {

constexpr float kDesignedHalfHeight = 15;  // Of the view that backdrops are laid out for.
constexpr float kRestingHeight = 8.5f;     // Of the camera over level ground.
constexpr float kHighestClimb = 25;        // Beyond this, the strips would part and show their lower edges.
constexpr int kAfterCameras = 100;

}  // namespace

void Backdrop::describe(Type<Backdrop>& type) {
    type.order(kAfterCameras);
}

void Backdrop::onLateUpdate() {
    const Camera& camera = Camera::main();
    const Vec3 eye = camera.object().position();
    // A camera size of 18 gives a scale of 1.2. The z stays as placed, which keeps the drawing
    // depth.
    const float scale = camera.size / kDesignedHalfHeight;
    object().setPosition({eye.x, eye.y, object().position().z});
    object().setLocalScale({scale, scale, 1});
}

void ParallaxStrip::describe(Type<ParallaxStrip>& type) {
    type.order(kAfterCameras);
    type.field("period", &ParallaxStrip::period);
    type.field("drift", &ParallaxStrip::drift);
    type.field("sink", &ParallaxStrip::sink);
}

void ParallaxStrip::onCreate() {
    home = object().localPosition();
}

void ParallaxStrip::onLateUpdate() {
    const Vec3 eye = Camera::main().object().position();
    // The nearest whole number of periods drops out, so the strip stays within half a period of
    // home: with period 20, a travel of 33 gives -7.
    const float slide = std::remainder(eye.x * drift, period);
    const float climb = clamp(eye.y - kRestingHeight, 0, kHighestClimb);
    object().setLocalPosition(home - Vec3(slide, climb * sink, 0));
}

void ChangeWorldBgd::describe(Type<ChangeWorldBgd>& type) {
    type.operation("ChangeBgd", &ChangeWorldBgd::ChangeBgd);
}

void ChangeWorldBgd::ChangeBgd() {
    Sprite& background = Camera::main().object().child("Background").get<Sprite>();
    const Sprite& replacement = find("TempBgd").get<Sprite>();
    background.image = replacement.image;
    background.color = replacement.color;
}

}  // namespace runner
