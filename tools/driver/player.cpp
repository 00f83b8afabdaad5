/*
 * Lets the game's time pass, feeds it pointer and key input, and finds pixels at which objects can
 * be tapped. Frames advance through runFrames, which calls the hook, steps the game and turns a
 * newly logged error into an exception. A tap point is found in two stages: a point of the
 * object's box is projected to the screen, then a ray cast back from that pixel shows what a tap
 * there would hit.
 */
#include "driver/player.h"

#include <ranges>

namespace driver {
namespace {

constexpr int kTapFrames = 3;

/// Where to try within an object's box, as fractions of its size from the centre.
constexpr Vec2 kTapOffsets[] = {{0, 0},         {-0.35f, 0},     {0.35f, 0},      {0, 0.35f},      {0, -0.35f},
                                {0.35f, 0.35f}, {-0.35f, 0.35f}, {0.35f, -0.35f}, {-0.35f, -0.35f}};

int framesIn(float seconds) {
    // Rounds to the nearest frame, so a wait of less than half a frame runs none.
    return roundToInt(seconds * kFramesPerSecond);
}

Bounds boundsOf(const Object& object) {
    if (const Ref<Collider3D> collider = object.tryGet<Collider3D>()) return collider->bounds();
    if (const Ref<Renderer> renderer = object.tryGet<Renderer>()) return renderer->bounds();
    // Without collider or renderer the box has no size, and each tap offset falls on the same
    // point.
    return Bounds::around(object.position(), Vec3(0));
}

std::optional<Vec2> project(const Object& object, Vec3 point) {
    const std::vector<Camera*> cameras = Camera::all();
    for (const Camera* camera : cameras | std::views::reverse) {
        const Vec3 seen = camera->worldToViewport(point);
        // The depth test is needed because a point behind the camera can still project into the
        // unit square.
        const bool inView = Rect{0, 0, 1, 1}.contains(Vec2(seen)) && seen.z >= camera->near && seen.z <= camera->far;
        if (inView && camera->layers.contains(object.layer())) return Vec2(camera->worldToScreen(point));
    }
    return std::nullopt;
}

/// An object without a collider of its own is tapped through its parts or the button that it is on, or as scenery.
bool reaches(Vec2 pixel, const Object& object) {
    const Ref<Object> hit = objectAt(pixel);
    const Ref<Collider3D> own = object.tryGet<Collider3D>();
    // An object that can be picked itself must be the very one hit; a hit on its child does not
    // count.
    if (own && pickableLayers().contains(object.layer())) return hit.get() == &object;
    return !hit || hit->isWithin(object) || object.isWithin(*hit);
}

}  // namespace

void checkForErrors(int errorsBefore) {
    if (stopAtErrors && loggedErrorCount() != errorsBefore) fail("the game logged an error");
}

void runFrames(int count) {
    // Counted once at the start, so errors from before this call do not stop it.
    const int errors = loggedErrorCount();
    for (int i = 0; i < count && !game().quitRequested(); ++i) {
        beforeEachFrame();
        stepFrame();
        checkForErrors(errors);
    }
}

void wait(float seconds) {
    runFrames(framesIn(seconds));
}

bool waitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before any frame runs, so 0 seconds means one test and no waiting; 2
    // frames allow three tests.
    for (int left = framesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        runFrames(1);
    }
    return true;
}

void press(Vec2 pixel) {
    input().feedPointerButton(pixel, true);
    runFrames(1);
}

void move(Vec2 pixel) {
    input().feedPointerMove(pixel);
    runFrames(1);
}

void release() {
    input().feedPointerButton(input().pointer(), false);
    runFrames(1);
}

void tapAt(Vec2 pixel) {
    press(pixel);
    // Press and release take one frame each, which leaves one frame of the three with the finger
    // simply held.
    runFrames(kTapFrames - 2);
    release();
}

void drag(Vec2 from, Vec2 to, float seconds) {
    press(from);
    // At least one move is made, so even a drag of no length in time arrives at its end; with 4
    // frames the steps fall at 0.25, 0.5, 0.75 and 1.
    const int frames = std::max(framesIn(seconds), 1);
    for (int i = 1; i <= frames; ++i) move(lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    release();
}

void tapKey(Key key) {
    for (const bool down : {true, false}) {
        input().feedKey(key, down);
        runFrames(1);
    }
}

Ref<Object> objectAt(Vec2 pixel) {
    const std::vector<Camera*> cameras = Camera::all();
    for (const Camera* camera : cameras | std::views::reverse) {
        if (const std::optional<Hit3D> hit = raycast(camera->screenRay(pixel))) return hit->object();
    }
    return nullptr;
}

std::optional<Vec2> screenPosition(const Object& object) {
    return project(object, boundsOf(object).center());
}

std::optional<Vec2> findTapPoint(const Object& object) {
    const Bounds bounds = boundsOf(object);
    for (const Vec2 offset : kTapOffsets) {
        // Offsets are fractions of the full size: on a box 2 wide, 0.35 lies 0.7 from the centre,
        // inside the edge at 1.
        const std::optional<Vec2> pixel = project(object, bounds.center() + bounds.size() * Vec3(offset, 0));
        if (pixel && reaches(*pixel, object)) return pixel;
    }
    return std::nullopt;
}

std::optional<Vec2> findTapPoint(std::string_view path) {
    for (const Object* object : findAll(path)) {
        if (const std::optional<Vec2> pixel = findTapPoint(*object)) return pixel;
    }
    return std::nullopt;
}

void tap(std::string_view path) {
    if (const std::optional<Vec2> pixel = findTapPoint(path)) return tapAt(*pixel);
    // From here on the tap has failed, and the rest only works out which reason to give.
    const std::optional<Vec2> pixel = screenPosition(find(path));
    if (!pixel) fail("\"{}\" is off screen", path);
    const Ref<Object> hit = objectAt(*pixel);
    fail("\"{}\" is covered or takes no taps: a tap there reaches {}", path, hit ? hit->path() : "nothing");
}

}  // namespace driver
