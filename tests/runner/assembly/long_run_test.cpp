/*
 * Lets the autoplayer run one level for five minutes of game time and looks at the world ten times
 * a second. Each look goes through the same steps: the Lookout compares pooled objects with their
 * last known state, the ground is probed across the view, and enemies and vines about to enter
 * must be ready. Less often, the number of objects and the draw calls are held to a limit. The
 * counts at the end show that the run got far enough for these checks to mean something.
 */
#include <map>
#include <set>

#include "bot/autoplay.h"
#include "level/missions/mission_manager.h"
#include "platform/render/stage.h"
#include "runner/assembly/level_factory.h"
#include "runner/enemies/enemy.h"
#include "runner/props/track_helpers.h"
#include "runner/view.h"
#include "support/whole_game.h"

using namespace runner;

namespace {

constexpr float kSpell = 0.1f;  // Seconds between two looks.
// 3000 looks of 0.1 seconds make 300 seconds.
constexpr int kSpells = 3000;

bool isSeen(Object& root) {
    constexpr float kFarthestReach = 200;
    // Saves walking the whole tree of something far away, and counts it as unseen.
    if (std::abs(root.position().x - leftOfView()) > kFarthestReach) return false;
    bool seen = false;
    root.forTree([&](Object& part) { part.forEach<Renderer>([&](Renderer& drawn) { seen |= drawn.isVisible(); }); });
    return seen;
}

bool entersView(const Object& object) {
    const float beyond = object.position().x - rightOfView();
    // Within 4 units beyond the right edge: still out of sight, but due to appear next.
    return beyond > 0 && beyond < 4;
}

/// Fails the test when a piece or an entity is moved, made or destroyed in view.
class Lookout {
public:
    // Compares the known things first and picks up new ones last, so a thing is compared from the
    // look after the one that found it. A move fails if the thing was visible at either of the two
    // looks.
    void look() {
        for (Watched& thing : things_) {
            if (!thing.object) {
                // The entry stays in the list, so the flag is cleared to report the loss once and
                // not at every later look.
                EXPECT_FALSE(std::exchange(thing.seen, false)) << "destroyed at " << thing.position.x;
                continue;
            }
            const bool seen = isSeen(*thing.object);
            if (thing.object->position() != thing.position) {
                EXPECT_FALSE(seen || thing.seen) << thing.object->path() << " moved from " << thing.position.x;
                ++moves[thing.object->name()];
            }
            thing.position = thing.object->position();
            thing.seen = seen;
        }
        for (const char* pool :
             {"Terrain Pool", "__EnemiesPool", "__EnvironmentPool", "__CoinsPool", "__SpecialPool"}) {
            // The pools are read again at each look, because copies join them during the run.
            for (Object* pooled : find(pool).children()) watch(*pooled);
        }
    }

    std::map<std::string, int> moves;  ///< By name.

private:
    struct Watched {
        Ref<Object> object;
        Vec3 position;
        bool seen = false;
    };

    void watch(Object& object) {
        if (std::ranges::any_of(things_, [&](const Watched& thing) { return thing.object.get() == &object; })) return;
        // Something first met while visible would have popped up before the player's eyes.
        EXPECT_FALSE(isSeen(object)) << object.path() << " was made in view";
        things_.push_back({object, object.position()});
    }

    std::vector<Watched> things_;
};

void expectGroundAcrossTheView() {
    const auto groundAt = [](float x) { return linecast({x, 40}, {x, -20}, LayerMask::of({"Ground"})).has_value(); };
    constexpr float kHair = 0.005f;  // Rounding can let one line slip through the very corner of two edges.
    for (float x = leftOfView() - 2; x < rightOfView() + 2; x += 2) {
        // Returns from this helper alone; the loop of the test ends through HasFailure.
        ASSERT_TRUE(groundAt(x) || groundAt(x + kHair)) << "a gap at " << x;
    }
}

/// Returns how many are entering the view.
int expectEnteringEnemiesAlive() {
    int entering = 0;
    for (const auto& enemy : findComponents<BabunDogadjaji_new>()) {
        if (!entersView(enemy->object())) continue;
        EXPECT_TRUE(enemy->child("../Baboon").active() && enemy->get<Collider2D>().live()) << enemy->object().path();
        ++entering;
    }
    return entering;
}

}  // namespace

TEST(LongRun, StaysWholeAndBoundedForFiveMinutes) {
    WholeGame level({.screenSize = {1600, 720}});
    level.run("boot MainScene");
    // The list counts from 0, so entry 59 belongs to level 60. It has to be changed before that
    // level is loaded below.
    MissionManager::missions.at(59).coins = 1'000'000;
    MissionManager::missions.at(59).hero = "runner";
    MissionManager::missions.at(59).course.clear();  // The level is the rolling hero's.
    level.run("level \"_World 1 Banana\" 60\nwait 1");
    const Ref<MonkeyController2D> hero = MonkeyController2D::Instance();
    // The loop demands that the hero stays in play, so no enemy may end the run.
    hero->invincible = true;

    // Counted once the level stands; the number may grow by at most a tenth from here.
    const size_t objectsAtFirst = allObjects().size();
    const auto vines = findComponents<LianaAnimationEvent>();
    std::set<const LianaAnimationEvent*> usedVines;
    int reusedVines = 0, enemies = 0;
    Lookout lookout;

    // Stops at the first look that failed, which keeps one broken thing from filling the log.
    for (int spell = 0; spell < kSpells && !HasFailure(); ++spell) {
        bot::autoplay(kSpell);
        ASSERT_TRUE(hero && hero->inPlay());
        lookout.look();
        expectGroundAcrossTheView();
        enemies += expectEnteringEnemiesAlive();
        for (const auto& vine : vines) {
            // A vine whose collider is off has been used. When it is about to enter the view again
            // it must be live, and erase returns 1 just then, so a reuse is counted once.
            if (!vine->get<Collider2D>().enabled()) usedVines.insert(vine.get());
            if (!entersView(vine->object())) continue;
            EXPECT_TRUE(vine->get<Collider2D>().live()) << vine->object().path();
            reusedVines += static_cast<int>(usedVines.erase(vine.get()));
        }
        if (spell % 50 != 0) continue;
        EXPECT_LT(allObjects().size(), objectsAtFirst * 11 / 10);
        // The statistics belong to a drawn frame, so one is drawn here, every 50 looks or 5
        // seconds.
        game().draw();
        EXPECT_LE(stage().stats().drawCalls, 60);
    }

    // Over 300 seconds this is 15 units a second on average.
    EXPECT_GT(hero->position().x, 4500) << "it must not have been stuck anywhere";
    EXPECT_GT(enemies, 100);
    EXPECT_GT(reusedVines, 0);
    // Shows that the Lookout did see pieces being moved, so its silence means something.
    EXPECT_GT(lookout.moves["hop"], 30);
}
