/*
 * Draws small scenes through a perspective camera and checks single pixels and the stage's
 * statistics: fog, culling, materials, skies, filters, trails, shadows and bloom. A test loads its
 * scene with view(), then calls near() or at(), and each of these calls draws a fresh frame. The
 * statistics therefore describe the frame of the latest such call, and a change to an object or
 * material shows from the next one on. Viewport points run from 0 to 1 with y upwards.
 */
#include "picture.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/procedural_mesh.h"
#include "platform/render/stage.h"

using namespace platform;

namespace {

/// A perspective camera at the origin looking along +z, over the given objects.
class Scene3D : public PictureGame {
public:
    // The camera text lands inside the Camera tag, whose closing "/>" follows it. It can hold
    // attributes, or close the tag itself and open further components, the last of which it must
    // leave unclosed. Loading a new scene also puts the camera back at the origin, unturned.
    void view(std::string_view objects, std::string_view camera = "") {
        load(fmt::format(R"(<object name="Eye" tag="MainCamera"><Camera orthographic="false" fieldOfView="60"
                                background="#000" {}/></object>{})",
                         camera, objects));
        frames();
    }

    /// The colour at a viewport point of the frame that is drawn now.
    glm::ivec3 at(Vec2 viewport) {
        const Pixels frame = captureFrame();
        // On a frame of 640 by 320, (0.5, 0.5) is pixel (320, 160). Coordinates must stay below 1,
        // as 1 is already one pixel outside.
        const glm::ivec2 pixel = viewport * Vec2(frame.width, frame.height);
        const std::uint32_t texel = frame.texels.at((frame.height - 1 - pixel.y) * frame.width + pixel.x);
        return {texel & 0xff, texel >> 8 & 0xff, texel >> 16 & 0xff};
    }

    // Compares by the straight distance between the colours, so one channel may be off by the
    // whole tolerance. On a mismatch it reports the colour seen, which the caller's EXPECT_TRUE
    // could not show.
    bool near(Vec2 viewport, glm::ivec3 expected, float within = 16) {
        const glm::ivec3 seen = at(viewport);
        const bool close = glm::distance(Vec3(seen), Vec3(expected)) <= within;
        if (!close)
            ADD_FAILURE() << "at " << viewport.x << " " << viewport.y << ": " << fmt::to_string(seen.x) << " " << seen.y
                          << " " << seen.z;
        return close;
    }
};

constexpr Vec2 kMiddle{0.5f, 0.5f};

/// An unlit box filling the middle of the view, so that its colour shows as it is.
std::string box(std::string_view attributes, float distance = 10) {
    return fmt::format(R"(<object name="Box" position="0 0 {}"><ProceduralMesh shape="box" size="4"/>
                           <MeshRenderer lit="false" outline="0" {}/></object>)",
                       distance, attributes);
}

TEST(Scene3D, FogHidesWhatIsFarAndCullingDropsIt) {
    Scene3D game;
    const std::string palette = R"(<object><Palette fogColor="#0000ff" fogStart="20" fogEnd="60"/></object>)";
    game.view(palette + box(R"(color="#ff0000")"));
    EXPECT_TRUE(game.near(kMiddle, {255, 0, 0}));
    game.view(palette + box(R"(color="#ff0000")", 80));
    // The background is black, so blue means that the box is still drawn, wholly in the fog's
    // colour.
    EXPECT_TRUE(game.near(kMiddle, {0, 0, 255}));
    game.view(palette + box(R"(color="#ff0000")", 40));
    // The front face is at 38, and (38 - 20) / 40 = 0.45 of the way into the fog, not quite half;
    // hence the wider tolerance.
    EXPECT_TRUE(game.near(kMiddle, {128, 0, 128}, 30)) << "half way into the fog";

    game.view(box(R"(color="#ff0000" cullDistance="20")", 30));
    EXPECT_TRUE(game.near(kMiddle, {0, 0, 0}));
    // Black alone could also be a box drawn dark; the count shows that it was not drawn.
    EXPECT_EQ(stage().stats().renderers, 0);
    // Here the limit comes from the camera, for a whole layer: the box at 30 is beyond 25, the one
    // at 20 is not.
    game.view(box(R"(color="#ff0000")", 30), R"(layerCullDistances="Default 25")");
    EXPECT_TRUE(game.near(kMiddle, {0, 0, 0}));
    game.view(box(R"(color="#ff0000")", 20), R"(layerCullDistances="Default 25")");
    EXPECT_TRUE(game.near(kMiddle, {255, 0, 0}));
}

TEST(Scene3D, ALongMeshDrawsOnlyTheStretchesInView) {
    // A red road 4 wide under the camera, from 200 behind it to 200 ahead, in quads of 1.
    Mesh road;
    road.joints.emplace_back();
    Mesh::Part& part = road.parts.emplace_back();
    for (int row = 0; row <= 400; ++row) {
        for (const float x : {-2.0f, 2.0f}) {
            road.vertices.push_back({.position = {x, -1, row - 200.0f}, .normal = kUp, .color = {1, 0, 0}});
        }
    }
    for (std::uint32_t row = 0; row < 400; ++row) {
        const std::uint32_t a = row * 2;
        // Two triangles for each quad, between this row's pair of vertices and the next: row 0
        // gives 0, 1, 2 and 2, 1, 3.
        for (const std::uint32_t corner : {a, a + 1, a + 2, a + 2, a + 1, a + 3}) part.indices.push_back(corner);
    }
    part.vertexCount = road.vertices.size();
    road.finish();
    const std::vector<std::uint32_t> before = part.indices;
    road.gatherClusters();
    EXPECT_EQ(part.indices, before) << "the triangles keep their order, which a sky drawn without depth relies on";
    ASSERT_GT(part.clusters.size(), 4u);
    std::uint32_t next = 0;
    for (const Mesh::Cluster& cluster : part.clusters) {
        // Each cluster must begin where the one before ended and together they must reach the last
        // index; a gap would lose triangles and an overlap would draw some twice.
        EXPECT_EQ(cluster.firstIndex, next);
        next += cluster.indexCount;
    }
    EXPECT_EQ(next, part.indices.size());

    // Declared after the road, so it is destroyed first: the renderer only gets the road's
    // address.
    Scene3D game;
    game.view(R"(<object name="Road"><MeshRenderer lit="false" outline="0"/></object>)");
    find("Road").get<MeshRenderer>().mesh = &road;
    EXPECT_TRUE(game.near({0.5f, 0.1f}, {255, 0, 0}));
    // The road is 1 below the camera, so this point looks at it some 17 units ahead, and the one
    // before at about 2.
    EXPECT_TRUE(game.near({0.5f, 0.45f}, {255, 0, 0})) << "far ahead";
    EXPECT_LT(stage().stats().triangles, 500) << "of 800, those behind the camera are left out";
}

TEST(Scene3D, OnlyTrianglesThatColourAPixelReachTheDevice) {
    Scene3D game;
    game.view(
        R"(<object name="Cards" position="0 0 10"><ProceduralMesh/><MeshRenderer lit="false" outline="0"/></object>
                 <object name="Mirrored" position="0 0 10" scale="-1 1 1">
                   <ProceduralMesh/><MeshRenderer lit="false" outline="0"/></object>)",
        R"(smoothEdges="false")");
    const Camera& eye = find("Eye").get<Camera>();
    // Corners a fraction of a pixel from a pixel's centre, at the cards' distance.
    const auto nearPixel = [&](Vec2 pixel, Vec2 offset) {
        // Unprojects at depth 10 and then takes off the 10 by which the object stands ahead, which
        // gives the vertex in the object's own space.
        return eye.screenToWorld(Vec3(pixel + offset, 10)) - kForward * 10.0f;
    };
    // Pixel centres lie at halves, so this is the centre of pixel (100, 200).
    const Vec2 onCentre(100.5f, 200.5f);
    // The corner where four pixels meet. Their centres are 0.5 away in x and y, out of reach of
    // offsets of 0.4.
    const Vec2 betweenCentres(301, 201);
    ProceduralMesh& cards = find("Cards").get<ProceduralMesh>();
    cards.vertices = {{-3, 1, 0},
                      {-1, 1, 0},
                      {-3, 3, 0},
                      {-1, 3, 0},  // Facing the eye, top left.
                      {1, 1, 0},
                      {3, 1, 0},
                      {1, 3, 0},
                      {3, 3, 0},  // The same turned away, top right.
                      {40, 1, 0},
                      {42, 1, 0},
                      {40, 3, 0},  // Far to the right of the view.
                      nearPixel(onCentre, {-0.3f, -0.3f}),
                      nearPixel(onCentre, {0.4f, -0.3f}),
                      nearPixel(onCentre, {-0.3f, 0.4f}),
                      nearPixel(betweenCentres, {-0.4f, -0.4f}),
                      nearPixel(betweenCentres, {0.4f, -0.4f}),
                      nearPixel(betweenCentres, {-0.4f, 0.4f})};
    // Seven triangles: two facing the eye, two wound the other way, one outside the view and the
    // two tiny ones.
    cards.triangles = {0, 1, 2, 2, 1, 3, 4, 6, 5, 6, 7, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    cards.colors.assign(cards.vertices.size(), Color{1, 0, 0, 1});
    cards.apply();
    // Facing the eye before it is mirrored, and after: bottom left.
    ProceduralMesh& mirrored = find("Mirrored").get<ProceduralMesh>();
    // The mirroring brings this card from x = 1 to 3 over to x = -3 to -1. It also reverses the
    // winding, which must not make the card count as turned away.
    mirrored.vertices = {{1, -3, 0}, {3, -3, 0}, {1, -1, 0}, {3, -1, 0}};
    mirrored.triangles = {0, 1, 2, 2, 1, 3};
    mirrored.colors.assign(4, Color{0, 0, 1, 1});
    mirrored.apply();

    const Vec2 screen(screenSize());
    const auto viewport = [&](Vec3 world) { return Vec2(eye.worldToViewport(world)); };
    EXPECT_TRUE(game.near(viewport({-2, 2, 10}), {255, 0, 0}));
    EXPECT_TRUE(game.near(viewport({2, 2, 10}), {0, 0, 0})) << "turned away";
    EXPECT_TRUE(game.near(viewport({-2, -2, 10}), {0, 0, 255})) << "mirrored";
    EXPECT_TRUE(game.near(onCentre / screen, {255, 0, 0})) << "a triangle smaller than a pixel over its centre";
    // Two, two and one. The turned card, the one out of view and the tiny one between centres must
    // not be counted.
    EXPECT_EQ(stage().stats().triangles, 5) << "the two cards in front, the mirrored one and the one over a centre";
}

TEST(Scene3D, AMeshThatStandsStillIsDrawnAnewWhenItChanges) {
    Scene3D game;
    game.view(
        R"(<object name="Card" position="0 0 10"><ProceduralMesh/><MeshRenderer lit="false" outline="0"/></object>)");
    ProceduralMesh& card = find("Card").get<ProceduralMesh>();
    card.vertices = {{-2, -2, 0}, {2, -2, 0}, {-2, 2, 0}, {2, 2, 0}};
    card.triangles = {0, 1, 2, 2, 1, 3};
    card.colors.assign(4, Color{1, 0, 0, 1});
    card.apply();
    EXPECT_TRUE(game.near(kMiddle, {255, 0, 0}));
    card.colors.assign(4, Color{0, 0, 1, 1});
    // Only the colours differ from the first apply(), so a result kept for an unmoved mesh must be
    // dropped for this alone.
    card.apply();
    EXPECT_TRUE(game.near(kMiddle, {0, 0, 255})) << "its vertices were made anew";
    find("Card").setLocalPosition({-3, 0, 10});
    // Moving the object needs no apply(). From x = -3 the card covers about 0.28 to 0.46 of the
    // width.
    EXPECT_TRUE(game.near({0.3f, 0.5f}, {0, 0, 255}));
    EXPECT_TRUE(game.near({0.7f, 0.5f}, {0, 0, 0})) << "it moved";
}

TEST(Scene3D, ThePalettesSunLightsWhatFacesItAndItsTintColoursIt) {
    Scene3D game;
    const auto litBox = [&](std::string_view palette) {
        // Loads a new scene on each call, so the palettes do not add up. The renderer keeps its
        // default lighting here, unlike the boxes from box().
        game.view(fmt::format(R"(<object><Palette {}/></object>
                                 <object position="0 0 10"><ProceduralMesh shape="box" size="4"/><MeshRenderer/></object>)",
                              palette));
        return game.at(kMiddle);
    };
    // The box's front faces the camera, along -z.
    const glm::ivec3 facing = litBox(R"(sun="0 0 -1")");
    const glm::ivec3 away = litBox(R"(sun="0 0 1")");
    EXPECT_EQ(facing, glm::ivec3(255));
    EXPECT_LT(away.g, 200) << "in the shade";
    EXPECT_EQ(litBox(R"(sun="0 0 -1" tint="#ff0000")"), glm::ivec3(255, 0, 0));
}

TEST(Scene3D, SharedMaterialsChangeEveryUserAndOwnCopiesOnlyTheirs) {
    Scene3D game;
    game.view(R"(<object name="Left" position="-3 0 10"><ProceduralMesh shape="box" size="2"/>
                   <MeshRenderer lit="false" outline="0" material="Paint"/></object>
                 <object name="Right" position="3 0 10"><ProceduralMesh shape="box" size="2"/>
                   <MeshRenderer lit="false" outline="0" material="Paint"/></object>)");
    // The front faces are at depth 9, where the boxes cover about 0.10 to 0.19 of the width on
    // either side of the middle.
    const Vec2 left{0.5f - 0.13f, 0.5f}, right{0.5f + 0.13f, 0.5f};
    Material::shared("Paint").setColor({1, 0, 0, 1});
    EXPECT_TRUE(game.near(left, {255, 0, 0}) && game.near(right, {255, 0, 0}));

    MeshRenderer& own = find("Right").get<MeshRenderer>();
    // material() gives this renderer a copy of its own, so the later change to Paint reaches only
    // the left box.
    own.material().setColor("_Color", {0, 1, 0, 1});
    Material::shared("Paint").setColor({0, 0, 1, 1});
    EXPECT_TRUE(game.near(left, {0, 0, 255}) && game.near(right, {0, 255, 0}));
    // Having a copy does not change which shared material the renderer names.
    EXPECT_EQ(own.sharedMaterial(), &Material::shared("Paint"));

    // A glow shows in full on a black surface; it is drawn apart from what does not glow.
    own.material().setColor({0, 0, 0, 1});
    own.material().setColor("_EmissionColor", {1, 1, 0, 1});
    EXPECT_TRUE(game.near(right, {255, 255, 0}));
    // Setting a shared material gives up the copy, with its black colour and its glow, and the box
    // shows Paint's blue again.
    own.setSharedMaterial(&Material::shared("Paint"));
    EXPECT_TRUE(game.near(right, {0, 0, 255}));
}

TEST(Scene3D, TextureSwapAndScrollingFollowTheMaterial) {
    // "c/halves" is red on its left half and green on its right, and repeats.
    Scene3D game;
    // So near that the face at 1.5 fills the whole view, which puts both points below well inside
    // it.
    game.view(box(R"(material="Halves")", 3.5f));
    Material& halves = Material::shared("Halves");
    // Without a texture or a colour the material is plain white.
    EXPECT_TRUE(game.near({0.3f, 0.5f}, {255, 255, 255}));
    halves.setMainTexture(Image::named("c/halves"));
    EXPECT_TRUE(game.near({0.3f, 0.5f}, {255, 0, 0}) && game.near({0.7f, 0.5f}, {0, 255, 0}));
    halves.setMainTextureOffset({0.5f, 0});
    // The points lie near 0.33 and 0.67 of the image. Moved on by 0.5 they read 0.83, which is
    // green, and 1.17, which wraps round to 0.17, red.
    EXPECT_TRUE(game.near({0.3f, 0.5f}, {0, 255, 0}) && game.near({0.7f, 0.5f}, {255, 0, 0}));
}

TEST(Scene3D, ACourseOfStaticMeshesCostsADrawCallForEachTextureAndGlow) {
    Scene3D game;
    std::string course;
    // Five layers of 60, from z = 10 to 22, each with three rows of 20. Shape and material
    // alternate at different steps, so either material is used on both shapes.
    for (int i = 0; i < 300; ++i) {
        course += fmt::format(R"(<object position="{} {} {}"><ProceduralMesh shape="{}" size="1.5"/>
                                   <MeshRenderer static="true" material="{}"/></object>)",
                              i % 20 * 2 - 19, i / 20 % 3 * 2 - 2, 10 + i / 60 * 3, i % 2 ? "box" : "sphere",
                              i % 3 ? "Grass" : "Rock");
    }
    game.view(course);
    // Only draws a frame for the statistics; the colour does not matter.
    game.at(kMiddle);
    EXPECT_GT(stage().stats().renderers, 250);
    // The surfaces of both materials, their outlines, and the smoothing of their edges.
    EXPECT_EQ(stage().stats().drawCalls, 3);
    // Rock now glows and Grass does not, so their surfaces no longer fit into one call.
    Material::shared("Rock").setColor("_EmissionColor", {0.2f, 0, 0, 1});
    game.at(kMiddle);
    EXPECT_EQ(stage().stats().drawCalls, 4) << "what glows is drawn apart";

    // A static mesh keeps what it worked out only while its material stays as it was.
    const Vec2 onAMesh{0.543f, 0.5f};
    const glm::ivec3 before = game.at(onAMesh);
    Material::shared("Grass").setColor({0, 0, 0, 1});
    Material::shared("Rock").setColor({0, 0, 0, 1});
    // Rock's glow from above must go too, or it would still tint the meshes that are now black.
    Material::shared("Rock").setColor("_EmissionColor", {0, 0, 0, 1});
    // Makes sure that the point was on a bright mesh at first; on the background the next check
    // would pass without proving anything.
    EXPECT_GT(glm::length(Vec3(before)), 100);
    EXPECT_TRUE(game.near(onAMesh, {0, 0, 0}, 30));
}

TEST(Scene3D, ACameraCanLeaveItsMeshesEdgesUnsmoothed) {
    Scene3D game;
    game.view(box(R"(color="#ffffff")"));
    EXPECT_TRUE(game.near(kMiddle, {255, 255, 255}));
    const int smoothed = stage().stats().drawCalls;
    game.view(box(R"(color="#ffffff")"), R"(smoothEdges="false")");
    EXPECT_TRUE(game.near(kMiddle, {255, 255, 255}));
    // The same scene without smoothing saves exactly one call.
    EXPECT_EQ(stage().stats().drawCalls, smoothed - 1) << "no pass over the meshes at the frame's end";
}

TEST(Scene3D, TheSkyLiesBehindEverythingAndFollowsTheCamera) {
    Scene3D game;
    const std::string sky = R"(<object><Skybox top="#0000ff" horizon="#00ff00" bottom="#ff0000"/></object>)";
    game.view(sky + box(R"(color="#ffffff")"));
    EXPECT_TRUE(game.near(kMiddle, {255, 255, 255}));
    EXPECT_TRUE(game.near({0.05f, 0.5f}, {0, 255, 0}, 40)) << "the horizon, beside the box";
    // Negative angles about x tilt the view upwards, positive ones downwards.
    find("Eye").setLocalRotation(fromEuler({-80, 0, 0}));
    EXPECT_TRUE(game.near(kMiddle, {0, 0, 255}, 60)) << "looking up";
    find("Eye").setLocalPosition({0, 0, 5000});
    // A sky fixed in the world would be left behind at z = 5000.
    EXPECT_TRUE(game.near(kMiddle, {0, 0, 255}, 60)) << "however far the camera goes";
    find("Eye").setLocalRotation(fromEuler({80, 0, 0}));
    EXPECT_TRUE(game.near(kMiddle, {255, 0, 0}, 60)) << "looking down";

    // A model's sky is seen from inside, in its own colours: here the monkey, around the camera.
    game.view(R"(<object><Skybox model="monkey"/></object>)");
    // Each view() sets the camera back, so the turn is made again after every load.
    find("Eye").setLocalRotation(fromEuler({-89, 0, 0}));
    EXPECT_GT(glm::length(Vec3(game.at(kMiddle))), 100) << "the monkey above, from his feet";
    find("Eye").setLocalRotation(fromEuler({89, 0, 0}));
    EXPECT_EQ(game.at(kMiddle), glm::ivec3(0)) << "nothing below";

    // One node of an island's sky: its dome, without the sea under it that the whole model holds.
    game.view(R"(<object><Skybox model="skies/banana"/></object>)");
    find("Eye").setLocalRotation(fromEuler({89, 0, 0}));
    EXPECT_GT(glm::length(Vec3(game.at(kMiddle))), 100) << "the whole model: the sea below";
    game.view(R"(<object><Skybox model="skies/banana" node="Sky"/></object>)");
    find("Eye").setLocalRotation(fromEuler({89, 0, 0}));
    EXPECT_EQ(game.at(kMiddle), glm::ivec3(0)) << "the dome alone: nothing below";
    find("Eye").setLocalRotation(fromEuler({-89, 0, 0}));
    EXPECT_GT(glm::length(Vec3(game.at(kMiddle))), 100) << "the dome above";
}

TEST(Scene3D, TheSkyDrawsOnlyTheTrianglesThatTheViewMaySee) {
    Scene3D game;
    game.view(R"(<object><Skybox top="#0000ff" horizon="#00ff00" bottom="#ff0000"/></object>)");
    // The number of triangles in the whole dome, 384. Less than half of it may be drawn.
    constexpr int kDomeTriangles = 8 * 24 * 2;
    EXPECT_TRUE(game.near(kMiddle, {0, 255, 0}, 60));
    EXPECT_LT(stage().stats().triangles, kDomeTriangles / 2) << "what lies behind and beside the camera is left out";

    // So narrow a view lies within one triangle of the horizon, whose corners all lie beyond its sides.
    find("Eye").get<Camera>().fieldOfView = 1;
    EXPECT_TRUE(game.near(kMiddle, {0, 255, 0}, 60));
    // A test that only looked for corners within the view would drop this triangle and leave a
    // hole in the sky.
    EXPECT_GE(stage().stats().triangles, 1);
}

TEST(Scene3D, TheSkysLayersTurnByTheirMaterialsMatrices) {
    Scene3D game;
    Material& turns = Material::shared("Turning Sky");
    // A half turn about x, which swaps above and below.
    const Mat4 upsideDown = composeMatrix(Vec3(0), fromEuler({180, 0, 0}), Vec3(1));

    // The day sky turns over: its red underside comes up above.
    game.view(R"(<object><Skybox top="#0000ff" horizon="#0000ff" bottom="#ff0000" material="Turning Sky"/></object>)");
    find("Eye").setLocalRotation(fromEuler({-80, 0, 0}));
    EXPECT_TRUE(game.near(kMiddle, {0, 0, 255}, 60)) << "an unset matrix leaves the sky as it is";
    turns.setMatrix("_SkyBoxDayRot", upsideDown);
    // The material is changed without loading the scene again, so the sky must read the matrix
    // anew for each frame.
    EXPECT_TRUE(game.near(kMiddle, {255, 0, 0}, 60));

    // A layer turns on its own: the island's sea, turned over, leaves the dome below empty and hides the sky above.
    turns.setMatrix("_SkyBoxDayRot", Mat4(1));
    game.view(R"(<object><Skybox model="skies/banana" node="Sky" layer1="Sea" material="Turning Sky"/></object>)");
    find("Eye").setLocalRotation(fromEuler({89, 0, 0}));
    // The colours of sea and sky are kept before the turn, to be compared with what appears there
    // afterwards.
    const glm::ivec3 sea = game.at(kMiddle);
    EXPECT_GT(glm::length(Vec3(sea)), 100) << "the sea below";
    find("Eye").setLocalRotation(fromEuler({-89, 0, 0}));
    const glm::ivec3 sky = game.at(kMiddle);
    turns.setMatrix("_Layer1Rot", upsideDown);
    EXPECT_EQ(game.at(kMiddle), sea) << "the sea, turned over, above";
    find("Eye").setLocalRotation(fromEuler({89, 0, 0}));
    EXPECT_EQ(game.at(kMiddle), glm::ivec3(0)) << "and nothing below";
    turns.setMatrix("_SkyBoxNightRot", upsideDown);
    // The sea goes back under the dome while the night matrix stays turned, so a change above
    // could only come from the night matrix.
    turns.setMatrix("_Layer1Rot", Mat4(1));
    find("Eye").setLocalRotation(fromEuler({-89, 0, 0}));
    EXPECT_EQ(game.at(kMiddle), sky) << "a layer that the sky does not have turns nothing";

    game.view(R"(<object><Skybox model="skies/banana" layer2="Aurora"/></object>)");
    // The error comes when a frame is drawn; loading the scene goes through.
    EXPECT_THROW(game.at(kMiddle), Error) << "a layer that the model lacks";
}

TEST(Scene3D, ACameraOverAnotherShowsOnlyItsLayersAndNoSceneSky) {
    Scene3D game;
    // The second camera draws after the first and clears only depth, so the sky stays around its
    // sprite. The sprite's object names no layer and is expected to take that of its parent. The
    // big box stands right before the first camera, which leaves its layer out, and far behind the
    // second.
    game.view(R"(<object><Skybox top="#0000ff" horizon="#0000ff" bottom="#0000ff"/></object>
                 <object layer="Interface" position="0 0 100"><Camera depth="1" clear="depth" layers="Interface" size="5"/>
                   <object position="0 0 5"><Sprite size="2" color="#ff0000"/></object></object>
                 <object layer="Interface" position="0 0 10"><ProceduralMesh shape="box" size="30"/></object>)",
              R"(layers="all, -Interface")");
    EXPECT_TRUE(game.near(kMiddle, {255, 0, 0}));
    EXPECT_TRUE(game.near({0.1f, 0.5f}, {0, 0, 255})) << "the big box is on the interface layer only";
}

TEST(Scene3D, SeeThroughVerticesBlendWithWhatLiesBehind) {
    Scene3D game;
    game.view(box(R"(color="#ff0000")", 20) + R"(<object name="Glass" position="0 0 10">
                <ProceduralMesh/><MeshRenderer lit="false"/></object>)");
    ProceduralMesh& glass = find("Glass").get<ProceduralMesh>();
    glass.vertices = {{-3, -3, 0}, {3, -3, 0}, {-3, 3, 0}, {3, 3, 0}};
    glass.colors.assign(4, {0, 0, 1, 0.5f});
    glass.triangles = {0, 1, 2, 2, 1, 3};
    glass.apply();
    // Blue at half opacity over red: half of each.
    EXPECT_TRUE(game.near(kMiddle, {128, 0, 128}, 20));

    // There are four vertices, 0 to 3, so index 4 is one past the end and must be refused.
    glass.triangles = {0, 1, 4};
    EXPECT_THROW(glass.apply(), Error);
}

TEST(Scene3D, ATubeTrailFollowsItsObjectAndForgetsOldRings) {
    Scene3D game;
    game.view(R"(<object name="Comet" position="-4 0 10"><TubeTrail time="0.5" radius="0.5" color="#ff0000"
                    endColor="#ff0000" minVertexDistance="0.5"/></object>)");
    TubeTrail& trail = find("Comet").get<TubeTrail>();
    for (int frame = 0; frame < 20; ++frame) {
        // Steps of 0.4 pass the 0.5 only at every second frame.
        find("Comet").setLocalPosition({-4 + frame * 0.4f, 0, 10});
        game.frames();
    }
    EXPECT_TRUE(game.near({0.5f + 0.05f, 0.5f}, {255, 0, 0}, 120)) << "the tube along the path";
    EXPECT_TRUE(game.near({0.5f, 0.6f}, {0, 0, 0})) << "and nothing beside it";
    // Rings at frames 0, 2 and so on up to 18. None is yet older than the trail's time.
    EXPECT_EQ(trail.rings(), 10) << "a ring every 0.8 units, when the object has gone more than 0.5";
    game.wait(1);
    EXPECT_EQ(trail.rings(), 1) << "one where the object rests";
}

TEST(Scene3D, ACamerasFiltersRunInTurnBeforeTheCamerasAboveItDraw) {
    Scene3D game;
    // The camera text closes the Camera tag itself and adds two filters; the second is left open
    // for the template to close.
    game.view(
        box(R"(color="#ff0000")") + R"(<object layer="Interface" position="0 0 100">
                <Camera depth="1" clear="depth" layers="Interface" size="5"/>
                <object position="2 0 5"><Sprite size="1" color="#00ff00"/></object></object>)",
        R"(layers="all, -Interface"/><ImageFilter shader="shade_filter" properties="_Tint #ffff00, _Strength 0.5"/>
                 <ImageFilter shader="shade_filter" properties="_Tint #ff0000, _Strength 1")");
    // Yellow and red tints both leave red as it is.
    EXPECT_TRUE(game.near(kMiddle, {255, 0, 0}));
    std::vector<Ref<ImageFilter>> filters = find("Eye").getAll<ImageFilter>();
    filters[0]->material.setColor("_Tint", {0, 0, 0, 1});
    // The first filter takes half the colour away through its strength of 0.5, and the second, at
    // full strength with a red tint, keeps what remains.
    EXPECT_TRUE(game.near(kMiddle, {128, 0, 0}));
    filters[1]->material.setColor("_Tint", {0, 0, 1, 1});
    // The blue tint lets nothing of the red through.
    EXPECT_TRUE(game.near(kMiddle, {0, 0, 0}));
    EXPECT_TRUE(game.near({0.6f, 0.5f}, {0, 255, 0})) << "the interface camera draws after the filters";
    filters[1]->setEnabled(false);
    EXPECT_TRUE(game.near(kMiddle, {128, 0, 0}));

    // A missing shader is reported once; the frame goes on without that filter.
    filters[0]->shader = "no_such_filter";
    // The second filter is still disabled, so with the first one skipped the box shows its own
    // red.
    EXPECT_TRUE(game.near(kMiddle, {255, 0, 0}));
    const std::vector<std::string> errors = game.takeErrors();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_THAT(errors[0], testing::HasSubstr("no_such_filter"));
    EXPECT_TRUE(game.near(kMiddle, {255, 0, 0}));
    // The frame just drawn met the same missing shader and must not report it again.
    EXPECT_TRUE(game.takeErrors().empty());
}

TEST(Scene3D, ABlobShadowLiesOnTheGroundBelowAndFadesWithHeight) {
    Scene3D game;
    // Looking down at a white floor whose top is at y = 0.
    game.view(R"(<object position="0 -0.5 0"><BoxCollider size="40 1 40"/><ProceduralMesh shape="box" size="40 1 40"/>
                   <MeshRenderer lit="false" outline="0"/></object>
                 <object name="Hero" position="0 0 0"><BlobShadow radius="1" reach="4" strength="0.5"/></object>)");
    find("Eye").setLocalPosition({0, 10, 0});
    find("Eye").setLocalRotation(fromEuler({90, 0, 0}));
    game.frames();
    // On the ground the shadow has its full strength of 0.5, so half of the white remains.
    EXPECT_TRUE(game.near(kMiddle, {128, 128, 128}, 20));
    EXPECT_TRUE(game.near({0.8f, 0.5f}, {255, 255, 255}, 4));
    find("Hero").setLocalPosition({0, 2, 0});
    game.frames();
    // At height 2 of a reach of 4 the strength is 0.25, and 255 * 0.75 is about 191.
    EXPECT_TRUE(game.near(kMiddle, {191, 191, 191}, 20)) << "half as dark half way up its reach";
    find("Hero").setLocalPosition({0, 5, 0});
    game.frames();
    // At 5 the hero is beyond the reach, so the floor is plain white.
    EXPECT_TRUE(game.near(kMiddle, {255, 255, 255}, 4));
}

TEST(Scene3D, BloomMakesWhatIsBrightGlowBeyondItsEdge) {
    Scene3D game;
    game.view(box(R"(color="#ffffff")", 20), R"(/><Bloom enabled="false")");
    // The front face is at 18 and ends at about 0.548 of the width.
    const Vec2 beside{0.56f, 0.5f};  // Some pixels right of the box's edge.
    EXPECT_TRUE(game.near(beside, {0, 0, 0}, 2));
    const int calls = stage().stats().drawCalls;
    find("Eye").get<Bloom>().setEnabled(true);
    // This call must draw exactly one frame: it shows no glow yet but prepares it for the next,
    // which at() draws.
    EXPECT_TRUE(game.near(beside, {0, 0, 0}, 2)) << "the glow is made at the end of a frame for the next";
    const glm::ivec3 glow = game.at(beside);
    EXPECT_GT(glow.r, 20);
    // White light must spread without taking on a tint.
    EXPECT_EQ(glow.r, glow.b);
    EXPECT_EQ(stage().stats().drawCalls, calls + 2);
    find("Eye").get<Bloom>().setEnabled(false);
    // The glow prepared by the frame before must not show once the component is off.
    EXPECT_TRUE(game.near(beside, {0, 0, 0}, 2));
}

}  // namespace
