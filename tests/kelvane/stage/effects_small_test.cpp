/*
 * Runs small stage effects in stages of their own and checks what they leave behind in positions,
 * objects and material values. Materials fetched through Material::shared are looked up by name,
 * so a component and a test see the same one, and what an effect writes there has to be put back
 * when it ends. Lightmaps work the other way round: the loader raises a set-up, and the renderers
 * that listen take their picture from it.
 */
#include "foes_stage.h"
#include "kelvane/stage/effects_small/blink_materials.h"
#include "kelvane/stage/effects_small/lightmaps.h"
#include "kelvane/stage/effects_small/moving_platform.h"
#include "kelvane/stage/effects_small/stage_props.h"

namespace kelvane {
namespace {

platform::Registry props() {
    platform::Registry registry = foes();
    registry
        .add<MovingPlatform, MakeParent, BlinkMaterials, PhysicsBreakable, LightmapLoader, LightmapInfo, TimeCycle>();
    return registry;
}

TEST(MovingPlatform, SwingsFromATenthOfTheWayToTheFarPointAndBack) {
    HeroStage stage(R"(
        <object name="Swing" position="0 0 20">
          <MovingPlatform platform="Deck"/>
          <object name="PointA" position="0 0 0"/>
          <object name="PointB" position="10 0 0"/>
          <object name="Deck"/>
        </object>)",
                    props());
    // The extremes start beyond the values expected, so that the first frames replace them. The
    // deck's x is local to Swing, where the points lie at 0 and 10, and a tenth of the way is 1.
    float nearest = 100, farthest = 0;
    for (int frame = 0; frame < 7 * 60; ++frame) {
        stage.game.frames();
        const float x = find("Swing/Deck").localPosition().x;
        nearest = std::min(nearest, x);
        farthest = std::max(farthest, x);
    }
    EXPECT_NEAR(nearest, 1, 0.05f) << "the default curve never reaches the first point";
    EXPECT_NEAR(farthest, 10, 0.05f);
}

TEST(PhysicsBreakable, BreaksOnlyWhenHitHarderThanItsBreakForce) {
    for (const float speed : {6.0f, 14.0f}) {
        isolated([&] {
            HeroStage stage(R"(
                <object name="Crate" position="0 0.5 10">
                  <Body3D mass="100" freezeRotation="all"/><BoxCollider size="1 1 1"/>
                  <PhysicsBreakable breakForce="10" objectToBreak="Look" parts="/Parts/Plank, /Parts/Plank"/>
                  <object name="Look"/>
                </object>
                <object name="Ball" position="0 0.5 5"><Body3D useGravity="false"/><SphereCollider radius="0.3"/></object>
                <object name="Parts" active="false"><object name="Plank"/></object>)",
                            props());
            // The ball has 4.2 units to go before its surface meets the crate's face at z 9.5: 0.7
            // s at speed 6 and 0.3 s at 14, both within the second that follows. The two speeds
            // lie either side of the break force of 10.
            find("Ball").get<Body3D>().velocity = {0, 0, speed};
            stage.game.wait(1);
            const bool broken = !tryFind("Crate");
            EXPECT_EQ(broken, speed > 10) << speed;
            // The parts list names the same plank twice, so a broken crate leaves two. The plank
            // under the inactive Parts object is not counted, hence 0 for a whole crate.
            EXPECT_EQ(static_cast<int>(findAll("Plank").size()), broken ? 2 : 0) << speed;
        });
    }
}

TEST(BlinkMaterials, EachCallFlashesOnItsOwn) {
    HeroStage stage(
        R"(<object name="Lamp"><BlinkMaterials materials="Lamp Glow" numberOfTimes="2" interval="0.1"/></object>)",
        props());
    BlinkMaterials& blink = find("Lamp").get<BlinkMaterials>();
    const Material& glow = Material::shared("Lamp Glow");
    blink.Blink();
    EXPECT_EQ(glow.emission(), Color(1, 1, 1, 1));
    // With an interval of 0.1 this lies between the first change and the second, so the lamp is
    // dark while the first call is still under way.
    stage.game.wait(0.15f);
    EXPECT_EQ(glow.emission(), Color(0, 0, 0, 1));
    blink.Blink();
    EXPECT_EQ(glow.emission(), Color(1, 1, 1, 1)) << "a second flash starts at once";
    stage.game.wait(1);
    EXPECT_EQ(glow.emission(), Color(0, 0, 0, 1)) << "and both end dark";
}

TEST(TimeCycle, TurnsEachLayerByItsSpeedAndSetsTheSkyBackWhenItEnds) {
    HeroStage stage(R"(
        <object name="Sky Turn">
          <TimeCycle skyDayStatic="true" skyDaySpeed="0 30 0" skyNightSpeed="0 0.2 0" layer2Speed="0 1 0"/>
        </object>)",
                    props());
    const Material& sky = Material::shared(TimeCycle::kSkyMaterial);
    // Reads a layer's angle from where its matrix takes the x axis: a turn by a about the vertical
    // gives (cos a, 0, -sin a), so atan2(-z, x) returns a, here in degrees.
    const auto turnOf = [&](std::string_view layer) {
        const Vec3 ahead = Vec3(sky.getMatrix(layer) * glm::vec4(1, 0, 0, 0));
        return glm::degrees(std::atan2(-ahead.z, ahead.x));
    };
    stage.game.wait(10);
    // The angles are compared with the game clock and not with the 10 seconds waited, since the
    // clock may also count the time before the wait.
    const float seconds = gameTime();
    EXPECT_NEAR(turnOf("_Layer2Rot"), seconds, 0.01f) << "a degree a second about the vertical";
    EXPECT_NEAR(turnOf("_SkyBoxNightRot"), 0.2f * seconds, 0.01f);
    EXPECT_NEAR(turnOf("_SkyBoxDayRot"), 30, 0.01f) << "a static layer holds its angle";
    EXPECT_EQ(sky.getMatrix("_Layer1Rot"), Mat4(1)) << "no speed, no turn";
    // The sky material is shared, so a turn left in it would show in whatever uses the sky next.
    find("Sky Turn").setActive(false);
    for (const std::string_view layer : {"_SkyBoxDayRot", "_SkyBoxNightRot", "_Layer2Rot"}) {
        EXPECT_EQ(sky.getMatrix(layer), Mat4(1)) << layer << " stands still for the next scene";
    }
}

TEST(Lightmaps, EachRendererShowsItsOwnPictureAndOnlyLiveOnesHearASetUp) {
    // Two pictures are loaded, at index 0 and 1, so 5 lies past the end and -1 means none. The
    // first two numbers of lightmapScaleOffset are the scale, the last two the offset.
    HeroStage stage(R"(
        <object name="Lightmaps"><LightmapLoader lightmapsTextures="effects/wash, effects/glow"/></object>
        <repeat with="name, index" in="Shore, 1; Beyond, 5; Unlit, -1">
          <object name="{name}">
            <ProceduralMesh shape="box"/><MeshRenderer/>
            <LightmapInfo lightmapIndex="{index}" lightmapScaleOffset="0.5 0.25 0.1 0.2"/>
          </object>
        </repeat>)",
                    props());
    Object& shore = find("Shore");
    const auto lightmapOf = [](Object& lit) { return lit.get<MeshRenderer>().material().getTexture("_Lightmap"); };
    ASSERT_TRUE(find("Lightmaps").get<LightmapLoader>().apply);
    EXPECT_EQ(lightmapOf(shore), Image::named("effects/glow")) << "set up after the renderers were made";
    EXPECT_EQ(shore.get<MeshRenderer>().material().getTextureScale("_Lightmap"), Vec2(0.5f, 0.25f));
    EXPECT_EQ(shore.get<MeshRenderer>().material().getTextureOffset("_Lightmap"), Vec2(0.1f, 0.2f));
    EXPECT_EQ(lightmapOf(find("Beyond")), Image()) << "an index that the scene lacks";
    EXPECT_EQ(lightmapOf(find("Unlit")), Image());

    // A changed index shows after the next set-up is raised.
    shore.get<LightmapInfo>().lightmapIndex = 0;
    LightmapLoader::RaiseSetupLightmaps();
    EXPECT_EQ(lightmapOf(shore), Image::named("effects/wash"));
    // Switched off before its index changes: had it still listened, it would now show the glow
    // picture.
    shore.setActive(false);
    shore.get<LightmapInfo>().lightmapIndex = 1;
    LightmapLoader::RaiseSetupLightmaps();
    EXPECT_EQ(lightmapOf(shore), Image::named("effects/wash")) << "a disabled one does not hear it";
    // The frame lets the removal take effect before the last set-up is raised. Nothing is compared
    // after that; the call just has to get through.
    find("Beyond").destroy();
    stage.game.frames();
    LightmapLoader::RaiseSetupLightmaps();  // The destroyed one has left the list.
}

}  // namespace
}  // namespace kelvane
