/*
 * Turns touches and pointer movement into motion of the map's camera, and keeps its position
 * between bounds measured from the corner markers. `attach` has to run first, since it supplies
 * the camera and the bounds that everything else reads. After that `update` handles a frame at a
 * time: a second finger suspends dragging and gliding until no finger is left, and `endZoom` then
 * starts the slides back onto the map. The routines run over several frames and write the same
 * position as `update` does.
 */
#include "frontend/menus/map/map_camera.h"

#include "frontend/menus/map/map_frame.h"

namespace menus {
namespace {

constexpr float kGroundY = -15;
// With a field of view of 60, a drag of 70 pixels moves the camera 60 * 70 / 4200 = 1 unit.
constexpr float kDragDivisor = 4200;  ///< A drag moves the camera by its field of view for this many pixels.

/// The band of z around the camera in which the figure stands clear of the counters and buttons.
constexpr float kClearBelow = 6.5f;
constexpr float kClearAbove = 4.4f;

constexpr float kClosestSize = 4;
constexpr float kWidestSize = 11;
constexpr float kZoomPerPixel = 0.035f;
constexpr float kLeastPinch = 1;          ///< Pixels a frame.
constexpr float kMinPinchSpeed = 0.001f;  ///< Pixels a second.

}  // namespace

void MapCamera::attach(const Corners& mapCorners) {
    camera = Camera::main();
    corners = mapCorners;
    measureBounds();
}

// The camera's centre has to stay half a view inside the markers: a left marker at -40 and a half
// width of 10 give a left bound of -30. The half extents change with the zoom, so this must run
// again after a change of size.
void MapCamera::measureBounds() {
    const Vec2 half = camera->halfExtents();
    levaGranica = corners.doleLevo.x + half.x;
    desnaGranica = corners.doleDesno.x - half.x;
    donjaGranica = corners.doleLevo.y + half.y;
    gornjaGranica = corners.goreDesno.y - half.y;
}

void MapCamera::update(Behaviour& owner, bool free) {
    const std::vector<Touch>& touches = input().touches();
    if (touches.size() == 2) {
        // Set even when a popup is up, and kept until no finger is down, so that the finger left
        // over from a pinch does not drag the map.
        zoom = true;
        if (const std::optional<Pinch> fingers = Pinch::current(); fingers && free) pinch(*fingers);
    }
    if (zoom && touches.empty()) endZoom(owner);

    if (!zoom) {
        if (input().pressed()) {
            released = false;
            lastPointer = input().pointer();
            measureBounds();  // The window may have been resized.
        }
        if (input().held() && free) drag();
        if (released && std::abs(pomeraj.x) > kGlideRest) glide();
    }
    // Stored during a zoom too, so that a step covers one frame's movement and not a whole
    // gesture.
    lastPointer = input().pointer();
    if (input().released() && std::exchange(moved, false)) released = bounce = true;
}

void MapCamera::drag() {
    // The last step doubles as the glide's starting speed, so a finger that rests before it lifts
    // leaves nothing to glide with.
    pomeraj = camera->fieldOfView * (input().pointer() - lastPointer) / kDragDivisor;
    moved |= pomeraj != Vec2(0);
    const Vec3 from = rig().position();
    rig().setPosition({boundX(from.x - pomeraj.x), from.y, boundVertical(from.z - pomeraj.y)});
}

void MapCamera::glide() {
    const Vec3 from = rig().position();
    if (bounce && (from.x <= levaGranica + kGlideEdge || from.x >= desnaGranica - kGlideEdge)) {
        // `update` tests the x speed alone, so this also ends the vertical glide after the current
        // frame.
        pomeraj.x = 0;
        bounce = false;
    } else if (bounce && (from.y <= donjaGranica + kGlideEdge || from.y >= gornjaGranica - kGlideEdge)) {
        pomeraj.y = 0;
        bounce = false;
    }
    rig().translate({-pomeraj.x, 0, -pomeraj.y});
    pomeraj *= kGlideFriction;
    const Vec3 to = rig().position();
    rig().setPosition({boundX(to.x), kGroundY, boundVertical(to.z)});
}

void MapCamera::pinch(const Pinch& fingers) {
    if (fingers.fasterSpeed <= kMinPinchSpeed) return;
    const float spread = fingers.touchDelta;
    if (spread > -kLeastPinch && spread <= kLeastPinch) return;
    // Spreading the fingers shrinks the size, which zooms in: 20 pixels wider takes off 0.7.
    camera->size = clamp(camera->size - spread * kZoomPerPixel, kClosestSize, kWidestSize);

    // The slide at the gesture's end corrects x and y only, so z is kept in range here.
    measureBounds();
    rig().setZ(boundVertical(rig().position().z));
}

void MapCamera::endZoom(Behaviour& owner) {
    const auto slideBack = [&](float side, Vec3 bottom, Vec3 top) {
        const Vec3 toBottom = bottom - camera->viewportToWorld({side, 0, 0});
        const Vec3 toTop = top - camera->viewportToWorld({side, 1, 0});
        // A left marker at -40 with the view's left edge at -42 gives 2, so the view shows 2 units
        // beyond the map and slides right by that much.
        const bool edgeShows = side == 0 ? toBottom.x > 0 : toBottom.x < 0;
        if (!edgeShows) return;
        owner.startRoutine(PostaviKameruUGranice(toTop.y < 0      ? toTop
                                                 : toBottom.y > 0 ? toBottom
                                                                  : kRight * toBottom.x));
    };
    slideBack(0, corners.doleLevo, corners.goreLevo);
    slideBack(1, corners.doleDesno, corners.goreDesno);
    zoom = false;
    measureBounds();
}

Routine MapCamera::PostaviKameruUGranice(Vec3 rez) {
    const Vec3 target = rig().position() + Vec3(rez.x, rez.y, 0);
    for (float t = 0; t < 1; t += 2 * deltaTime()) {
        // Each frame covers the share `t` of what is left, so the slide speeds up and then
        // settles, in half a second.
        rig().setPosition(lerp(rig().position(), target, t));
        co_await nextFrame();
    }
}

void MapCamera::show(Vec3 point) {
    const float middle = (donjaGranica + gornjaGranica) / 2;
    // The band wins over the middle line, and the bounds win over both: with the point at -50 and
    // the middle at -40, z becomes -43.5 before the bounds apply.
    const float z = clamp(middle, point.z - kClearAbove, point.z + kClearBelow);
    rig().setPosition({boundX(point.x), boundVertical(point.y), boundVertical(z)});
}

Routine MapCamera::slideToColumn(Vec3 point) {
    const float limitX = boundX(point.x);
    for (float t = 0; rig().position().x != limitX && t < 1; t += deltaTime()) {
        rig().setX(lerp(rig().position().x, limitX, t));
        co_await nextFrame();
    }
}

Routine MapCamera::slideTo(Vec3 point) {
    for (float t = 0; t < 1; t += deltaTime()) {
        const Vec3 from = rig().position();
        // Taking z from the current position leaves it untouched, and clamping in the loop follows
        // bounds that change during the slide.
        rig().setPosition(lerp(from, Vec3(boundX(point.x), boundVertical(point.y), from.z), t));
        co_await nextFrame();
    }
}

}  // namespace menus
