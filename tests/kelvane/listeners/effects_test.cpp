#include "../hero/hero_stage.h"
#include "kelvane/core/listeners/player_effects.h"

namespace kelvane {
namespace {

// Floors of several kinds far apart, the dust, and a stand-in for the hero's model.
constexpr std::string_view kEffects = R"(
    <object name="Mossy Rock" position="1000 -0.5 0"><BoxCollider size="20 1 20" material="Grass Stone"/></object>
    <object name="Meadow" position="2000 -0.5 0"><BoxCollider size="20 1 20" material="Grass"/></object>
    <object name="Pond" position="3000 -0.5 0"><BoxCollider size="20 1 20" material="Water"/></object>
    <object name="Dust"><Particles loop="true" rate="10"/></object>
    <object name="Model"/>
    <object name="Ball"/>)";

class HeroEffects : public testing::Test {
protected:
    HeroEffects() : stage(kEffects, registry()) {
        effects = find("Player").add<PlayerEffects>();
        effects->smoke = find("Dust").get<Particles>();
        effects->playerMesh = find("Model");
        effects->spinBall = find("Ball");
        // The ball starts hidden, as it would be before StateBallStart, so showing it is a visible
        // change.
        effects->spinBall->setActive(false);
        // Two different images, so that the dust's current image tells which ground was
        // recognised.
        effects->stone = Image::named("effects/dust");
        effects->grass = Image::named("effects/leaf");
    }

    static platform::Registry registry() {
        platform::Registry listeners;
        listeners.add<PlayerEffects>();
        return listeners;
    }

    // The floors have their tops at -0.5 + 0.5 = 0, so y = 0 stands on any of them; three frames
    // let the ground contact and the dust catch up.
    void standAt(float x) {
        stage.place(Vec3(x, 0, 0));
        stage.game.frames(3);
    }
    bool dustIs(const Image& image) const { return effects->smoke->image == image; }

    HeroStage stage;
    Ref<PlayerEffects> effects;
};

TEST_F(HeroEffects, DustTakesTheLookOfTheGroundAndStaysOffWater) {
    standAt(2000);
    EXPECT_TRUE(dustIs(effects->grass));
    EXPECT_TRUE(effects->smoke->isPlaying());
    standAt(1000);
    EXPECT_TRUE(dustIs(effects->stone)) << "stone is told apart first";

    stage.place(Vec3(1000, 30, 0));
    stage.game.frames(1);
    EXPECT_FALSE(effects->smoke->isPlaying()) << "in the air the dust stops at once";

    // The dust is already stopped by the jump, so this checks that landing on water does not start
    // it again.
    standAt(3000);
    EXPECT_FALSE(effects->smoke->isPlaying()) << "water raises no dust";
    standAt(0);
    EXPECT_FALSE(effects->smoke->isPlaying()) << "nor does a ground without a material";
}

TEST_F(HeroEffects, AHitBlinksTheModelForTheInvulnerableTimeAndLeavesItShown) {
    stage.hero().ignoreDamageTime = 1;
    // Kept as a reference, so the object can still be asked once the blink has hidden it.
    const Ref<Object> model = find("Model");
    effects->StateHurtStart();
    int hidden = 0, shown = 0;
    for (int frame = 0; frame < 60; ++frame) {  // a second at 60 frames a second
        stage.game.frames(1);
        (model->activeSelf() ? shown : hidden) += 1;
    }
    // More than 20 of the 60 frames each way proves a real alternation; a single flicker would not
    // pass.
    EXPECT_GT(hidden, 20);
    EXPECT_GT(shown, 20);
    // Half a second past the invulnerable time, the model must be left visible whichever phase the
    // blink ended in.
    stage.game.frames(30);
    EXPECT_TRUE(model->activeSelf());
}

TEST_F(HeroEffects, TheBallTakesTheBodysPlaceEvenThroughABlink) {
    const Ref<Object> model = find("Model");
    const Ref<Object> ball = effects->spinBall;
    effects->StateBallStart();
    EXPECT_TRUE(ball->activeSelf());
    EXPECT_FALSE(model->activeSelf()) << "the body lies unseen inside the ball";

    // The blink lasts half a second and the loop a full one, so the loop also covers the end of
    // the blink, where restoring the model would wrongly reveal the body.
    stage.hero().ignoreDamageTime = 0.5f;
    effects->StateHurtStart();
    bool bodyShown = false;
    for (int frame = 0; frame < 60; ++frame) {
        stage.game.frames(1);
        bodyShown = bodyShown || model->activeSelf();
    }
    EXPECT_FALSE(bodyShown) << "a blink in the ball leaves the body hidden";

    effects->StateBallEnd();
    EXPECT_FALSE(ball->activeSelf());
    // Only the end of the ball state brings the body back.
    EXPECT_TRUE(model->activeSelf());
}

}  // namespace
}  // namespace kelvane
