#include "../probe.h"

using namespace platform;

namespace {

std::string pickedAt(float x, float fromZ = -10) {
    const std::optional<Hit3D> hit = raycast({{x, 0, fromZ}, kForward});
    return hit ? hit->object().name() : "";
}

TEST(Physics3D, ARayFindsTheNearestColliderAsItIsNow) {
    ProbeGame game;
    game.start(R"(<object name="Panel"><BoxCollider size="10 10 1"/>
                    <object name="Button" position="0 0 -1"><BoxCollider size="2 2"/></object>
                    <object name="Box" position="0 0 -2" layer="IgnoreRaycast"><BoxCollider size="2 2"/></object>
                  </object>)");
    Object& button = find("Button");
    EXPECT_EQ(pickedAt(0), "Button");
    EXPECT_EQ(pickedAt(1.1f), "Panel");
    EXPECT_EQ(pickedAt(0, 0), "");

    setTimeScale(0);
    find("Panel").setX(20);
    EXPECT_EQ(pickedAt(0), "");
    button.setLocalRotation(fromEuler({0, 0, 45}));
    EXPECT_EQ(pickedAt(21.3f), "Button");
    button.get<BoxCollider>().setEnabled(false);
    EXPECT_EQ(pickedAt(20), "Panel");
    button.get<BoxCollider>().setEnabled(true);
    button.setLocalScale(Vec3(0));
    EXPECT_EQ(pickedAt(20), "Panel");
}

TEST(Physics3D, ATriggerTellsBothSidesWithoutABody) {
    ProbeGame game;
    game.start(R"(<object name="Gate"><BoxCollider isTrigger="true"/><Probe/></object>
                  <object name="Cart" position="5 0"><BoxCollider/><Probe/></object>
                  <object name="Wall" position="5 0"><BoxCollider/></object>)");
    EXPECT_EQ(game.notesOver(5), "");
    find("Cart").setX(0.9f);
    EXPECT_EQ(game.notesOver(5), "Gate:enter-Cart Cart:enter-Gate");
    find("Cart").setX(1.2f);
    EXPECT_EQ(game.notesOver(5), "Gate:exit-Cart Cart:exit-Gate");
}

}  // namespace
