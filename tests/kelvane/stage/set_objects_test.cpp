/*
 * Builds small scenes of set objects and checks how they are found by ID, which parameter values
 * they end up with, how they size their colliders and what the hero's state machine does with a
 * kind that has no state. Each test makes its own CourseStage, which loads the scene text and runs
 * a frame, so defaults and box sizes are settled before the first check. Objects are looked up by
 * name and parameters by field name.
 */
#include "kelvane/stage/set_objects/parameter_object.h"
#include "stage_fixture.h"

namespace kelvane {
namespace {

TEST(SetObjects, TheSearchByIdFindsTheFirstActiveOneAndZeroFindsTheUnset) {
    CourseStage stage(R"(
        <object name="Hidden" active="false"><BeachFloorA SetObjectID="7"/></object>
        <object name="First"><ObjCameraFix SetObjectID="7"/></object>
        <object name="Second"><Icicle SetObjectID="7"/></object>
        <object name="Unset"><Icicle/></object>)");
    ASSERT_TRUE(OriskelObject::FindObjectByID(7));
    // Hidden comes first in the scene with the same ID, but it is inactive and so passed over.
    EXPECT_EQ(OriskelObject::FindObjectByID(7)->object().name(), "First");
    EXPECT_FALSE(OriskelObject::FindObjectByID(8));
    // The object without a SetObjectID reads as 0, so a search for 0 finds that one instead of
    // nothing.
    EXPECT_EQ(OriskelObject::FindObjectByID(0)->SetObjectID, 0);
    // With First inactive too, Second is the one active 7 left; comparing addresses proves it is
    // that very object.
    find("First").setActive(false);
    EXPECT_EQ(OriskelObject::FindObjectOfID(7).get(), &find("Second"));
}

TEST(SetObjects, EachKindStartsFromItsOwnDefaultsAndTakesTheScenesValues) {
    CourseStage stage(R"(
        <object name="Snow"><SnowFloorB3/></object>
        <object name="Shore"><BeachFloorC IsDamage="false" Length="9" SetObjectID="3"/></object>
        <object name="Guide"><Pimbel CueName="hint_jump" LineTime4S="4"/></object>
        <object name="Gunner"><EnemyTrooperGun3D Target="1 2 3"/></object>
        <object name="Splash"><SetParticleVolume Trigger="12"/></object>)");
    // The written return type keeps this a reference; a deduced one would copy the object.
    const auto kind = [](std::string_view name) -> const ParameterObject& { return find(name).get<ParameterObject>(); };
    // The shared floor block, with each kind's own changes.
    EXPECT_EQ(kind("Snow").number("OnFloorTime"), 0.500001f);
    EXPECT_EQ(kind("Snow").number("MoveType"), 3);
    EXPECT_EQ(kind("Snow").number("Gravity"), 45);
    EXPECT_TRUE(kind("Snow").flag("IsDamage"));
    EXPECT_EQ(kind("Shore").number("ResetTime"), 20);
    EXPECT_FALSE(kind("Shore").flag("IsDamage"));
    EXPECT_EQ(kind("Shore").number("Length"), 9);
    EXPECT_EQ(kind("Shore").SetObjectID, 3);
    // Names, IDs and points.
    EXPECT_EQ(kind("Guide").text("CueName"), "hint_jump");
    EXPECT_EQ(kind("Guide").number("LineTime4S"), 4);
    // LineTime4E is not in the scene, so it keeps its default although its neighbour LineTime4S
    // was set.
    EXPECT_EQ(kind("Guide").number("LineTime4E"), 10);
    EXPECT_EQ(kind("Gunner").point("Target"), Vec3(1, 2, 3));
    EXPECT_FALSE(kind("Gunner").flag("IsPlayFindMotion"));
    EXPECT_EQ(kind("Gunner").number("BulletNum"), 5);
    EXPECT_EQ(kind("Splash").id("Trigger"), 12);
    EXPECT_EQ(kind("Splash").text("EFFECTNAME1"), "fx_waterfall");
    // A field name that the kind lacks throws instead of reading as 0.
    EXPECT_THROW((void)kind("Snow").number("Speed"), Error);

    // A bad value is an error that names the field.
    stage.game.load(R"(<object name="Bad"><BeachFloorA IsDamage="maybe"/></object>)");
    // The load itself does not throw: the error is kept by the game until it is taken.
    EXPECT_THAT(stage.game.takeErrors(), testing::Contains(testing::HasSubstr("IsDamage")));
}

TEST(SetObjects, EveryKindIsMadeWithinItsRecordAndSizesItsBoxWhenTheSceneIsBuilt) {
    for (const SetObjectKind& kind : parameterKinds()) EXPECT_NO_THROW(ParameterObject::fieldsOf(kind)) << kind.name;
    CourseStage stage(R"(
        <object name="Wall"><BoxCollider/><AutorunStartSimpleCollision/></object>
        <object name="Box"><BoxCollider/><SpeedDownCollision Collision_Width="4"/></object>
        <object name="Slide"><BoxCollider/><SlidingCollision/></object>
        <object name="Held"><BoxCollider/><EventPathHolding/></object>)");
    EXPECT_EQ(find("Wall").get<BoxCollider>().size(), Vec3(50, 200, ParameterObject::kThinWall));
    EXPECT_EQ(find("Box").get<BoxCollider>().size(), Vec3(4, 50, 100));
    EXPECT_FALSE(find("Box").get<BoxCollider>().isTrigger());  // A size alone leaves the flag as the scene has it.
    // This kind sizes itself through the object's scale, not through the size of its box.
    EXPECT_EQ(find("Slide").localScale(), Vec3(4.1f, 3, 4.9f));
    EXPECT_TRUE(find("Slide").get<BoxCollider>().isTrigger());
    EXPECT_EQ(find("Held").localScale(), Vec3(10, 13, 13));
    EXPECT_FALSE(find("Held").get<BoxCollider>().isTrigger());
}

TEST(SetObjects, AParameterKindTakesNothingOverAndSaysSo) {
    CourseStage stage(R"(
        <object name="Door" position="0 1 6"><BoxCollider size="4 3 1" isTrigger="true"/><Snow_Door/></object>)");
    stage.put({0, 0, 6});
    // The hero stands in the door's trigger, yet his state stays as it was and the log alone tells
    // of it.
    EXPECT_EQ(stage.state(), "StateIdle");
    EXPECT_THAT(stage.game.log(), testing::Contains(testing::HasSubstr("Object state is not defined")));
}

}  // namespace
}  // namespace kelvane
