/*
 * Runs the whole game through its list of scenes. One test boots afresh into each scene and draws
 * it; the other walks through them in a single game, gathers the classes of the components it
 * meets, and compares them with the registry.
 */
#include "support/whole_game.h"

using namespace platform;

namespace {

/// Seconds: long enough for a scene to have placed what it places by itself.
constexpr int kVisit = 3;

void noteClasses(std::set<const TypeInfo*>& classes) {
    for (const Object* object : allObjects()) {
        object->forEach<Component>([&](const Component& component) { classes.insert(&component.type()); });
    }
}

TEST(EveryScene, OpensFromAFreshInstallAndDrawsWithoutAnError) {
    const std::vector<Scenes::Entry> list = Scenes().list();
    for (const Scenes::Entry& scene : list) {
        isolated([&] {
            SCOPED_TRACE(scene.name);
            // A new game for each scene, so that nothing carries over from the one before.
            WholeGame testGame;
            game().boot(scene.index == 0 ? "" : scene.name);
            for (int second = 0; second < kVisit; ++second) {
                testGame.wait(1);
                game().draw();
            }
        });
    }
}

TEST(EveryBehaviour, IsPlacedInAScene) {
    WholeGame testGame;
    std::set<const TypeInfo*> placed;
    game().boot();
    noteClasses(placed);
    for (const Scenes::Entry& scene : scenes().list()) {
        scenes().load(scene.index);
        // Looks after the first frame and again a second later, to catch both short-lived
        // components and those placed late.
        for (const int frames : {1, kFramesPerSecond}) {
            testGame.frames(frames);
            noteClasses(placed);
        }
    }
    // This one takes itself off its label as it is created.
    placed.insert(game().registry().find("TextMeshPlugin"));
    for (const auto& [name, type] : game().registry().all()) EXPECT_TRUE(placed.contains(type)) << name;
}

}  // namespace
