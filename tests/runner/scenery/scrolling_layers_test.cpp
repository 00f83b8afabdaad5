/*
 * Checks that scenery layers move according to the hero's state, come round at the edge of the
 * view and can switch themselves off, and that Ground refuses unusable outlines. The fixture boots
 * one scene for each test; its tests set the hero's state, move the camera or let time pass, and
 * then compare positions. The last two tests load small scenes of their own.
 */
#include "runner/scenery/scrolling_layers.h"

#include "runner/hero/monkey_controller.h"
#include "runner/view.h"
#include "support/whole_game.h"

using namespace runner;
using State = MonkeyController2D::State;

namespace {

class ScrollingLayers : public testing::Test {
protected:
    ScrollingLayers() { game.run("boot scrolling_layers\nwait 1"); }

    static float xOf(std::string_view name) { return find(name).position().x; }

    WholeGame game;
};

}  // namespace

TEST_F(ScrollingLayers, MoveWhileTheHeroRunsAndSlideBackWhenItIsStopped) {
    const float home = xOf("flyer");
    game.wait(1);
    EXPECT_EQ(xOf("flyer"), home);

    MonkeyController2D& hero = *MonkeyController2D::Instance();
    hero.state = State::running;
    // Measuring begins three frames after the change of state, so that the start itself does not
    // blur the distance.
    game.frames(3);
    const float underWay = xOf("flyer");
    game.frames(30);
    EXPECT_NEAR(xOf("flyer"), underWay - 2.5, 0.01) << "five times its speed of 1, for half a second";

    hero.state = State::wallhit;
    const float stopped = xOf("flyer");
    game.wait(2);
    // The layer still moves left after the hero stops, but by 5 units in two seconds, where
    // running would have made 10.
    EXPECT_NEAR(xOf("flyer"), stopped - 5, 0.01);
}

TEST_F(ScrollingLayers, ComeRoundAtTheRightOfTheViewAndKeepTheirHeightOnScreen) {
    Object& camera = Camera::main().object();
    const float height = find("flyer").position().y - camera.position().y;
    camera.translate({200, 7, 0});
    // The edge and the camera's height are read before the frame, because the camera could move
    // during it.
    const float edge = rightOfView();
    const float eye = camera.position().y;
    game.frames();
    EXPECT_NEAR(xOf("flyer"), edge, 0.01);
    EXPECT_NEAR(find("flyer").position().y - eye, height, 0.01);
}

TEST_F(ScrollingLayers, LeapfrogOnceTheHeroHasTouchedThem) {
    game.wait(17);
    EXPECT_NEAR(xOf("Undergrowth 0") - xOf("Undergrowth 1"), 80, 0.1);
}

TEST(ScrollingLayer, CanSwitchItselfOffFarBehindTheView) {
    TestGame game(registryOf<RunWithSpeed>());
    game.load(R"(<object name="Camera" tag="MainCamera"><Camera/></object>
                 <object tag="bgCamera"><Camera/></object>
                 <object name="Layer"><RunWithSpeed desnaGranica="." IskljuciKadIzadjeIzKadra="true"/></object>)");
    Object& camera = find("Camera");
    // Puts the left edge of the view at 24: if it lies at -8 for a camera at 0, the camera goes to
    // 32. The layer at 0 must survive that and be gone with the edge at 26.
    camera.setX(24 - leftOfView());
    game.frames();
    EXPECT_TRUE(tryFind("Layer"));
    camera.translate({2, 0, 0});
    game.frames();
    EXPECT_FALSE(tryFind("Layer"));
}

TEST(Ground, RefusesAnOutlineThatPhysicsCouldNotTake) {
    WholeGame game;
    for (const char* outline : {"0 0", "0 0, 56 0, -1e30 0, 144 0", "0 0, 40 6, 30 6", "0 0, 144 1e9", "0 0, 2e4 0"}) {
        game.load(fmt::format(R"(<object name="Piece"><Ground outline="{}" scenery="jungle"/></object>)", outline));
        EXPECT_THAT(game.takeErrors(), testing::ElementsAre(testing::HasSubstr("ground outline"))) << outline;
    }
    // Two points may share an x, as 56 0 and 56 6 do to form an upright step. Going back, as from
    // 40 to 30 above, is refused.
    game.load(R"(<object name="Piece"><Ground outline="0 0, 56 0, 56 6, 144 6" scenery="jungle"/></object>)");
    EXPECT_THAT(game.takeErrors(), testing::IsEmpty());
}
