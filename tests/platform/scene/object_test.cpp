/*
 * Checks how objects are found, moved under a new parent, copied and sent messages. Each test
 * starts a small scene and works on live objects, reading hook calls back from the notes that
 * Probe collects. Lookups by name or tag skip inactive objects, whereas a lookup through a parent
 * does not, and several expectations turn on that difference.
 */
#include "../probe.h"

using namespace platform;

namespace {

TEST(Objects, FindingSeesActiveObjectsOldestFirstAndAChildAlsoWhenInactive) {
    ProbeGame game;
    game.start(R"(<object name="Root">
                    <object name="Row" tag="T" active="false"><object name="Cell" position="1 0"/></object>
                    <object name="Row"/>
                    <object name="Row" tag="T" position="0 5"><object name="Cell" position="3 0"/></object>
                  </object>)");
    // The first Row is inactive and the second has no Cell, so the path matches in the third: (3,
    // 0) plus the parent's (0, 5).
    EXPECT_EQ(find("Row/Cell").position(), Vec3(3, 5, 0));
    EXPECT_EQ(findTagged("T").position().y, 5);
    EXPECT_EQ(find("Root").child("Row/Cell").position().x, 1);
    EXPECT_EQ(findAll("Row").size(), 2u);

    // Only the active Cell is renamed. The one still called Cell is under the inactive Row, so the
    // global lookup no longer finds anything.
    find("Cell").setName("Renamed");
    EXPECT_FALSE(tryFind("Cell"));
    EXPECT_TRUE(tryFind("Root/Row/Renamed"));
    EXPECT_THROW(find("Cell"), Error);
    EXPECT_THROW(find("Root").child(3), Error);
    EXPECT_THROW(find("Root").get<Probe>(), Error);
}

TEST(Objects, ANewParentLeavesTheWorldPoseAlone) {
    ProbeGame game;
    game.start(R"(<object name="Parent" position="4 1 2" rotation="10 20 30" scale="2"/>
                  <object name="Thing" position="1 2 3" rotation="45" scale="3"/>)");
    Object& thing = find("Thing");
    const Mat4 before = thing.matrix();
    thing.setParent(find("Parent"));
    for (int column = 0; column < 4; ++column) EXPECT_LT(glm::distance(thing.matrix()[column], before[column]), 1e-4f);
    // Raises the parent from y = 1 to 11, which must carry Thing along from 2 to 12.
    find("Parent").setY(11);
    EXPECT_NEAR(thing.position().y, 12, 1e-4f);
    // Thing is already a child of Parent, so this would close a cycle.
    EXPECT_THROW(find("Parent").setParent(thing), Error);
}

TEST(Objects, ACopyRemapsInnerReferencesAndKeepsOuterOnes) {
    ProbeGame game;
    game.start(R"(<object name="Outside"/>
                  <object name="Shelf" active="false">
                    <object name="Template"><Probe other="Inner"/><object name="Inner"><Probe other="/Outside"/></object></object>
                  </object>)");
    // Shelf is inactive and find would miss it, so it is taken by its place in the list of all
    // objects.
    Object& copy = copyObject(allObjects()[1]->child("Template"), {1, 2, 3});
    EXPECT_EQ(Probe::take(), "Template:create Template:enable Inner:create Inner:enable");
    EXPECT_EQ(copy.get<Probe>().other.get(), &copy.child("Inner"));
    EXPECT_EQ(copy.child("Inner").get<Probe>().other.get(), &find("Outside"));
    // Inner has no offset of its own, so it stands where the copy was put.
    EXPECT_EQ(copy.child("Inner").position(), Vec3(1, 2, 3));
}

TEST(Objects, MessagesReachEveryComponentAtOnceAndMayNest) {
    ProbeGame game;
    game.start(R"(<object name="A"><Probe/><EarlyProbe enabled="false"/></object><object name="B"><Probe/></object>)");
    // Runs inside the delivery to A, so B's echo is noted before A's second component gets the
    // message. That component is disabled and still receives it.
    Probe::hooks["A:7"] = [] { find("B").send("Note", std::string("echo")); };
    find("A").send("Note", 7);
    EXPECT_EQ(Probe::take(), "A:7 B:echo A:7 B:echo");
    EXPECT_FALSE(find("A").trySend("Unknown"));
    EXPECT_THROW(find("A").send("Unknown"), Error);
}

}  // namespace
