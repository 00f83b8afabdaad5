/*
 * Checks that component types with a set order are created, started and updated in that order,
 * whatever their place in the markup. PlacedProbe gives Probe a different order for each template
 * argument, and hooks on the create notes make the stage copy the hero and the finder look for it.
 * The notes then form one sequence to compare.
 */
#include "../probe.h"

using namespace platform;

namespace {

template <int kPlace>
class PlacedProbe : public Probe {
public:
    static void describe(Type<PlacedProbe>& type) {
        Probe::describe(type);
        type.order(kPlace);
    }
};

using ManagerProbe = PlacedProbe<TypeInfo::kGameManagerOrder>;
using StageProbe = PlacedProbe<TypeInfo::kStageOrder>;
using CameraProbe = PlacedProbe<TypeInfo::kCameraOrder>;

TEST(Order, TheManagerThenTheStageAndItsHeroAreCreatedBeforeWhatLooksForThemAndTheCameraComesLast) {
    Registry registry;
    registry.add<Probe>();
    registry.add<ManagerProbe>("ManagerProbe");
    registry.add<StageProbe>("StageProbe");
    registry.add<CameraProbe>("CameraProbe");
    TestGame game(std::move(registry));
    // The stage places a copy of the hero; the finder looks for it when it is created.
    Probe::hooks["Stage:create"] = [] { copyObject(*find("Stage").get<Probe>().other); };
    Probe::hooks["Finder:create"] = [] { Probe::notes.push_back(tryFindTagged("Player") ? "found" : "missing"); };
    // Camera is listed first and Manager near the end, so file order alone would give the wrong
    // sequence. Only Camera and Finder note their frames.
    game.load(R"(<object name="Camera"><CameraProbe frames="true"/></object>
                 <object name="Finder"><Probe frames="true"/></object>
                 <object name="Stage"><StageProbe other="/Templates/Hero"/></object>
                 <object name="Manager"><ManagerProbe/></object>
                 <object name="Templates" active="false"><object name="Hero" tag="Player"><Probe/></object></object>)");
    // Hero is created and enabled inside Stage's create, before Stage itself is enabled, which is
    // why Finder already finds it.
    EXPECT_EQ(Probe::take(),
              "Manager:create Manager:enable Stage:create Hero:create Hero:enable Stage:enable Finder:create found "
              "Finder:enable Camera:create Camera:enable");
    // The first frame holds the starts, an update and a late step; the fixed step appears in the
    // second.
    game.frames(2);
    EXPECT_EQ(Probe::take(),
              "Manager:start Stage:start Finder:start Hero:start Camera:start Finder:update Camera:update Finder:late "
              "Camera:late Finder:fixed Camera:fixed Finder:update Camera:update Finder:late Camera:late");
    // The hooks are static and would outlast this game.
    Probe::hooks.clear();
}

}  // namespace
