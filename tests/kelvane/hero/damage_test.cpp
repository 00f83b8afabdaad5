/*
 * Strikes the hero by calling TakeDamage directly with a thorn as the sender, then checks the ring
 * count, the state, the throw and the loose rings. The count before the blow decides between hurt
 * and death, and a blow that lands starts a spell in which further ones are ignored. Tests that
 * strike more than once therefore depend on the order of their steps.
 */
#include "hero_stage.h"

namespace kelvane {
namespace {

// The thorn stands at +x of the hero, so a throw away from it has a negative x and facing it means
// looking along +x.
constexpr std::string_view kThorn = R"(<object name="Thorn" position="3 0 0"/>)";

// Only rings without a parent are counted, which leaves out a ring of that name held under another
// object. Each comparison adds 0 or 1.
int scatteredRings() {
    int count = 0;
    for (const Object* object : allObjects()) count += object->name() == "Lost Ring" && object->parent() == nullptr;
    return count;
}

TEST(HeroDamage, ABlowTakesEveryRingScattersAtMostTwentyAndThrowsTheHeroBack) {
    const struct {
        int rings;
        const char* state;
        int scattered;
    } blows[] = {{0, "StateDie", 0}, {5, "StateHurt", 5}, {30, "StateHurt", 20}};
    for (const auto& blow : blows) {
        HeroStage stage(kThorn);
        Zandor& hero = stage.hero();
        hero.rings() = blow.rings;
        hero.TakeDamage(find("Thorn"));
        EXPECT_EQ(stage.state(), blow.state) << blow.rings;
        EXPECT_EQ(hero.rings(), 0);
        EXPECT_EQ(scatteredRings(), blow.scattered) << blow.rings;
        EXPECT_NEAR(hero.rigidbody->velocity.x, -15, 1e-4f) << "away from the thorn";
        EXPECT_GT(glm::dot(hero.object().rotation() * kForward, Vec3(1, 0, 0)), 0.999f) << "facing the thorn";
    }
}

TEST(HeroDamage, ScatteredRingsFlyApartAtTheSpreadAlongTheirOwnDirections) {
    // Copies made on top of each other used to push one another off the course at several times the spread.
    for (const int rings : {6, 20}) {
        HeroStage stage(kThorn);
        stage.hero().rings() = rings;
        // Taken before the blow, as the throw moves the hero while the rings spread from this
        // point.
        const Vec3 hit = stage.hero().object().position();
        stage.hero().TakeDamage(find("Thorn"));
        stage.game.frames(2);
        int checked = 0;
        for (const Object* object : allObjects()) {
            if (object->name() != "Lost Ring" || object->parent() != nullptr) continue;
            const Vec3 velocity = object->get<Body3D>().velocity;
            const Vec3 out = object->position() - hit;
            // The upward speed is left out; the spread of 10 is measured in the horizontal plane.
            EXPECT_NEAR(std::hypot(velocity.x, velocity.z), 10, 0.5f) << rings;
            EXPECT_GT(glm::dot(glm::normalize(Vec3(velocity.x, 0, velocity.z)), glm::normalize(Vec3(out.x, 0, out.z))),
                      0.99f)
                << rings;
            ++checked;
        }
        // Without this the loop would pass when no ring was found at all.
        EXPECT_EQ(checked, std::min(rings, 20));
    }
}

TEST(HeroDamage, TheHeroIsInvulnerableForFiveSecondsOfGameTime) {
    HeroStage stage(kThorn);
    Zandor& hero = stage.hero();
    hero.rings() = 5;
    hero.TakeDamage(find("Thorn"));
    ASSERT_EQ(stage.state(), "StateHurt");
    hero.rings() = 3;
    setTimeScale(0);
    // Ten seconds pass with the time scale at 0, twice the length of the protection, yet none of
    // it is used up.
    stage.game.wait(10);
    hero.TakeDamage(find("Thorn"));
    EXPECT_EQ(hero.rings(), 3) << "still invulnerable while time stands still";
    setTimeScale(1);
    stage.game.wait(4.8f);
    hero.TakeDamage(find("Thorn"));
    EXPECT_EQ(hero.rings(), 3);
    // 4.8 s of running time was still inside the five seconds; 0.3 s more makes 5.1 and the next
    // blow lands.
    stage.game.wait(0.3f);
    hero.TakeDamage(find("Thorn"));
    EXPECT_EQ(hero.rings(), 0);
}

TEST(HeroDamage, BoostingOrAttackingTheHeroTakesNoBlowAndOnARailItOnlyLosesItsRings) {
    HeroStage stage(kThorn);
    Zandor& hero = stage.hero();
    hero.rings() = 4;
    hero.isAttacking = true;
    hero.TakeDamage(find("Thorn"));
    EXPECT_EQ(hero.rings(), 4);
    // A blow turned away by an attack starts no invulnerability, so the one on the rail below can
    // land at once.
    EXPECT_FALSE(hero.ignoreDamage);

    hero.isAttacking = false;
    hero.isGrinding = true;
    hero.TakeDamage(find("Thorn"));
    EXPECT_EQ(hero.rings(), 0);
    EXPECT_EQ(scatteredRings(), 4);
    EXPECT_EQ(stage.state(), "StateIdle");
    EXPECT_EQ(hero.rigidbody->velocity, Vec3(0)) << "no knock-back on a rail";
}

}  // namespace
}  // namespace kelvane
