/*
 * Checks that a camera's conversions, its picture and its visibility callbacks agree on where
 * things are. Each scene is loaded from text, and a test then compares computed points, samples
 * the drawn colours or reads what a behaviour heard.
 */
#include "picture.h"

using namespace platform;

namespace {

MATCHER_P(IsNear, expected, "") {
    *result_listener << fmt::format("is ({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) < 2e-3f;
}

TEST(Camera, ConvertsBetweenViewportScreenAndWorld) {
    // The view is 640 by 320, twice as wide as high, and `size` is half its height: from (3, 1)
    // with size 4 the lower left corner is (3 - 8, 1 - 4) = (-5, -3). The third viewport number is
    // the distance ahead of the camera, and the object's scale plays no part. At a field of view
    // of 90 degrees, distance 5 shows 5 units up and 10 to the right.
    const struct {
        const char* pose;
        const char* lens;
        Vec3 viewport;
        Vec3 world;
    } cases[] = {
        {R"(position="3 1 -10" scale="7")", R"(size="4")", {0, 0, 0}, {-5, -3, -10}},
        {R"(position="3 1 -10")", R"(size="4")", {1, 0.75f, 12}, {11, 3, 2}},
        {R"(rotation="90 0 0")", R"(size="4")", {0.5f, 1, 2}, {0, -2, 4}},
        {"", R"(orthographic="false" fieldOfView="90")", {1, 1, 5}, {10, 5, 5}},
    };
    PictureGame game;
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} {}", test.pose, test.lens));
        game.load(fmt::format(R"(<object tag="MainCamera" {}><Camera {}/></object>)", test.pose, test.lens));
        const Camera& camera = Camera::main();
        const Vec3 screen = test.viewport * Vec3(640, 320, 1);
        EXPECT_THAT(camera.viewportToWorld(test.viewport), IsNear(test.world));
        EXPECT_THAT(camera.worldToViewport(test.world), IsNear(test.viewport));
        EXPECT_THAT(camera.screenToWorld(screen), IsNear(test.world));
        EXPECT_THAT(camera.worldToScreen(test.world), IsNear(screen));
    }
}

TEST(Camera, DrawsAThingWhereItsRayPicksIt) {
    PictureGame game;
    // Each text stops inside the camera's tag, which the format below completes. The camera tilted
    // by 45 degrees has the target 1.41 units behind it, so it needs the negative near distance to
    // draw it.
    for (const char* camera :
         {R"(position="0 0 -9"><Camera size="4")", R"(rotation="45 0 0"><Camera size="4" near="-40")",
          R"(position="1 4 -8" rotation="20 -10 5"><Camera orthographic="false")"}) {
        SCOPED_TRACE(camera);
        game.load(fmt::format(R"(<object tag="MainCamera" {} background="#000"/></object>
            <object position="3 2"><Sprite size="0.4" color="#f00"/></object>)",
                              camera));
        const Vec3 target(3, 2, 0);
        const Ray ray = Camera::main().screenRay(Camera::main().worldToScreen(target));
        EXPECT_THAT(ray.origin + ray.direction * glm::distance(ray.origin, target), IsNear(target));
        EXPECT_EQ(game.colorsAt("3 2, 3.5 2, 3 2.5"), "R..");
    }
}

TEST(Camera, LaterCamerasDrawTheirOwnLayersOverEarlierOnes) {
    PictureGame game;
    game.show(R"(
        <object name="Overlay" position="100 0 -20"><Camera size="4" depth="1" clear="depth" layers="Interface"/></object>
        <object position="0 0 -5"><Sprite size="4" color="#f00"/></object>
        <object position="100 0 5" layer="Interface"><Sprite color="#0f0"/></object>
        <object position="5 0" layer="Interface"><Sprite/></object>
        <object position="95 0"><Sprite/></object>)");
    // The overlay looks at x = 100, so its green square lands in the middle. The white squares are
    // each on a layer that the camera facing them does not draw.
    EXPECT_EQ(game.colorsAt("0 0, 1 0, 5 0, -5 0"), "GR..");
    find("Overlay").get<Camera>().depth = -1;
    EXPECT_EQ(game.colorsAt("0 0"), "R");
    // The overlay is still active but does not become the main camera.
    find("Eye").setActive(false);
    EXPECT_THROW(Camera::main(), Error);
}

struct Watcher : Behaviour {
    void onBecameVisible() override { heard += '+'; }
    void onBecameInvisible() override { heard += '-'; }
    std::string heard;
};

TEST(Camera, TellsBehavioursWhatComesIntoViewWithNothingDrawn) {
    PictureGame game(registryOf<Watcher>());
    game.show(R"(<object name="Thing" position="9.1 0"><Sprite size="2"/><Watcher/></object>)");
    Object& thing = find("Thing");
    const auto after = [&](auto change) {
        change();
        game.frames(2);
        return std::exchange(thing.get<Watcher>().heard, "");
    };
    EXPECT_EQ(after([] {}), "");
    // The view ends at x = 8: the square's left side was at 8.1 and is now at 7.9.
    EXPECT_EQ(after([&] { thing.setX(8.9f); }), "+");
    EXPECT_TRUE(thing.get<Sprite>().isVisible());
    EXPECT_EQ(after([&] { thing.get<Sprite>().setEnabled(false); }), "-");
    EXPECT_EQ(after([&] { thing.get<Sprite>().setEnabled(true); }), "+");
    EXPECT_EQ(after([&] { thing.setZ(-30); }), "-");
    EXPECT_FALSE(thing.get<Sprite>().isVisible());
}

}  // namespace
