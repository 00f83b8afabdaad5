/*
 * Loads and unloads scenes while a game runs and checks which are loaded, which is active and
 * which scene owns each object. Requests made through scenes() take effect as frames run, so each
 * test asks, advances the game and then looks. The fixture leaves a started stage scene and no old
 * notes behind. Objects that persist belong to a scene with id 0 and survive the unloading of the
 * others.
 */
#include "../probe.h"

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// A stage and a head-up display that is added beside it, and a game that has started the stage.
class SceneLoads : public testing::Test {
protected:
    SceneLoads() {
        game.addAsset("scenes/extras/stage.xml", R"(<scene><object name="Stage"><Probe/></object></scene>)");
        game.addAsset("scenes/extras/hud.xml", R"(<scene><object name="Hud"><Probe/></object></scene>)");
        // Restarts the game once the scene files are there, so that the list of scenes includes
        // them.
        game.restart();
        scenes().load("stage");
        // One frame loads the stage and a second lets its start hook run, so neither shows up in a
        // test's own notes.
        game.frames(2);
        Probe::take();
    }

    static std::vector<std::string> loadedNames() {
        std::vector<std::string> names;
        for (const LoadedScene& scene : scenes().loaded()) names.push_back(scene.name);
        return names;
    }

    static int indexOf(std::string_view name) {
        // The result of the search is used unchecked, so the name has to be in the list.
        return std::ranges::find(scenes().list(), name, &Scenes::Entry::name)->index;
    }

    ProbeGame game;
};

TEST_F(SceneLoads, AnAddedSceneJoinsTheActiveOneAndLeavesAlone) {
    // An object made while a scene is being loaded belongs to that scene, although stage stays the
    // active one.
    Probe::hooks["Hud:create"] = [] { createObject("Made by the hud"); };
    scenes().load(indexOf("hud"), LoadMode::Added);
    EXPECT_EQ(game.notesOver(1), "Hud:create Hud:enable");
    EXPECT_THAT(loadedNames(), ElementsAre("stage", "hud"));
    EXPECT_EQ(scenes().active().name, "stage");
    EXPECT_EQ(scenes().active().index, indexOf("stage"));
    EXPECT_EQ(scenes().sceneOf(find("Made by the hud")).name, "hud");
    // Outside a load, a new object goes to the active scene.
    EXPECT_EQ(scenes().sceneOf(createObject("Made in a frame")).name, "stage");

    // An object moved under another joins that one's scene, and stays there when it becomes a root again.
    find("Made in a frame").setParent(find("Hud"));
    find("Made in a frame").setParent(nullptr);
    scenes().unload("hud");
    // Hud was enabled in the frame before, so its start still runs before the unloading takes it
    // away.
    EXPECT_EQ(game.notesOver(1), "Hud:start Hud:disable Hud:destroy");
    EXPECT_THAT(loadedNames(), ElementsAre("stage"));
    EXPECT_FALSE(tryFind("Made by the hud") || tryFind("Made in a frame"));
    EXPECT_TRUE(tryFind("Stage"));
}

TEST_F(SceneLoads, UnloadingTheActiveSceneHandsItsPlaceOnButTheLastOneStays) {
    createObject("Kept").persist();
    scenes().load("hud", LoadMode::Added);
    game.frames();
    Probe::take();
    scenes().unload(scenes().active());
    // Kept was created in the stage scene but persists, so it does not go with it.
    EXPECT_EQ(game.notesOver(1), "Hud:start Stage:disable Stage:destroy");
    EXPECT_EQ(scenes().active().name, "hud");
    EXPECT_EQ(scenes().sceneOf(createObject("New")).name, "hud");

    // Neither request can be met: hud is the last scene and stage is already gone. Both are logged
    // and change nothing.
    scenes().unload("hud");
    scenes().unload("stage");
    game.frames();
    EXPECT_THAT(loadedNames(), ElementsAre("hud"));
    EXPECT_TRUE(tryFind("Hud") && tryFind("Kept"));
    EXPECT_EQ(scenes().sceneOf(find("Kept")).id, 0);
    EXPECT_THAT(game.log(), testing::Contains(HasSubstr("\"hud\" is the only one loaded")));
    EXPECT_THAT(game.log(), testing::Contains(HasSubstr("\"stage\" is not loaded")));
}

TEST_F(SceneLoads, ALoadAskedInEveryStepOfAFrameHappensOnce) {
    // Holding the pointers keeps each load alive, so a later one cannot reuse an address and be
    // counted as the same.
    std::vector<std::shared_ptr<const SceneLoad>> asked;
    // The hooks hang on the notes of the frame steps, which the Probe writes only with this set.
    probe("Stage").notesFrames = true;
    const auto ask = [&] { asked.push_back(scenes().loadAsync("hud", LoadMode::Added)); };
    Probe::hooks["Stage:fixed"] = ask;
    Probe::hooks["Stage:update"] = ask;
    game.frames(3);
    ASSERT_GE(asked.size(), 4u);
    EXPECT_EQ(findAll("Hud").size(), 3u);
    // Requests from the fixed and update steps of one frame share a single load: at least four
    // requests over three frames give three loads and three huds.
    EXPECT_EQ(std::set(asked.begin(), asked.end()).size(), 3u);

    // The same holds for unloading, which a scene may ask for in every step until it is gone.
    Probe::hooks.clear();
    Probe::hooks["Stage:fixed"] = [] { scenes().unload("hud"); };
    game.frames();
    // Three scenes are called hud here, and one frame of requests removes just one.
    EXPECT_EQ(findAll("Hud").size(), 2u);
}

Routine loadAndWait(Probe& self, LoadMode mode) {
    // The local pointer stays in the coroutine's frame across the wait, so the condition can refer
    // to it.
    const std::shared_ptr<const SceneLoad> loading = scenes().loadAsync("hud", mode);
    self.note(fmt::format("asked-{}", loading->progress()));
    co_await until([&] { return loading->done(); });
    self.note(fmt::format("done-{}", loading->progress()));
}

TEST_F(SceneLoads, ARoutinePollsAnAsynchronousLoad) {
    for (const LoadMode mode : {LoadMode::Added, LoadMode::Single}) {
        Object& waiter = createObject("Waiter");
        // The Single load clears out the other scenes; without this the waiter would go too and
        // never see its load finish.
        waiter.persist();
        Probe& self = waiter.add<Probe>();
        self.startRoutine(loadAndWait(self, mode));
        EXPECT_EQ(Probe::take(), "Waiter:create Waiter:enable Waiter:asked-0");
        game.frames();
        EXPECT_THAT(Probe::take(), HasSubstr("Hud:create"));
        // The load completes in one frame, and the routine notices in the next.
        EXPECT_THAT(game.notesOver(1), HasSubstr("Waiter:done-1"));
        waiter.destroy();
        game.frames();
        Probe::take();
    }
    // The Single load replaced both the stage and the hud added in the first round.
    EXPECT_THAT(loadedNames(), ElementsAre("hud"));
    EXPECT_EQ(findAll("Hud").size(), 1u);
}

TEST_F(SceneLoads, APersistentObjectMeetsItsDuplicateInTheNextScene) {
    game.addAsset("scenes/extras/menu.xml", R"(<scene><object name="Manager"><Probe/></object></scene>)");
    game.restart();
    // The newer one sees the one that came through the load, and leaves.
    Probe::hooks["Manager:create"] = [] {
        // On the first load there is one Manager, which persists. On later loads the old one comes
        // first, being the older, and the newcomer is last.
        const std::vector<Object*> managers = findAll("Manager");
        if (managers.size() == 1) return managers.front()->persist();
        EXPECT_EQ(scenes().sceneOf(*managers.front()).id, 0);
        managers.back()->destroy();
    };
    for (int load = 0; load < 3; ++load) {
        scenes().load("menu");
        game.frames();
    }
    game.frames();
    EXPECT_EQ(findAll("Manager").size(), 1u);
    // Three loads create three Managers, and the last two remove themselves.
    EXPECT_EQ(std::ranges::count(Probe::notes, "Manager:destroy"), 2);
}

}  // namespace
