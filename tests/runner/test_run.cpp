/*
 * Boots the main scene, puts the given objects in the hero's path and then steers him by writing
 * his state, body and position directly. The constructor has to come first, since the other
 * methods act on the hero it sets going.
 */
#include "test_run.h"

#include "level/missions/mission_manager.h"
#include "level/progress/progress_store.h"
#include "runner/assembly/reusable.h"

using namespace runner;
using State = MonkeyController2D::State;

std::string placed(std::string_view name, std::string_view prefab, float x, float y) {
    return fmt::format(R"(<object name="{}" prefab="runner/{}" position="{} {}"/>)", name, prefab, x, y);
}

TestRun::TestRun(std::string_view objects, const MissionTemplate& mission) {
    run("boot MainScene");
    StagesParser::currentLevel = 2;
    StagesParser::odgledaoTutorial = 1;
    MissionManager::missions.at(1) = mission;
    load(fmt::format(R"(<include prefab="extras/runner_stage"/><object name="Things">{}</object>)", objects));
    find("Rig").get<Animator>().setEnabled(false);
    find("Boss").setActive(false);
    restoreAll(find("Things"));
    frames(2);
    hero().state = State::running;
}

void TestRun::runTo(float x) {
    // Death ends the wait too, or it would last its full 30 seconds. A timeout leaves only this
    // function, and the calling test goes on.
    ASSERT_TRUE(driver::waitUntil([&] { return hero().position().x > x || heroIsDead(); }, 30));
}

void TestRun::holdHeroAt(Vec2 point) {
    hero().state = State::idle;
    // A kinematic body ignores gravity, so the hero stays put until dropHeroFrom switches this off
    // again.
    hero().body().setKinematic(true);
    hero().object().setPosition({point, 0});
    wait(1);
}

void TestRun::dropHeroFrom(Vec2 point) {
    hero().state = State::jumped;
    hero().inAir = true;
    hero().body().setKinematic(false);
    hero().body().velocity = {0, -30};
    hero().object().setPosition({point, 0});
}
