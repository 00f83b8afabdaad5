/*
 * Wires calls to an event list through a scene attribute, raises the list and compares the notes
 * that the called probes took. Also checks that a copied object calls its own children, and that
 * bad wiring is reported.
 */
#include "../probe.h"

using namespace platform;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Raises what the scene wired to it when it is thrown.
struct Lever : Behaviour {
    static void describe(Type<Lever>& type) { type.field("onThrown", &Lever::onThrown); }

    EventList onThrown;
};

class WiredGame : public TestGame {
public:
    WiredGame() : TestGame(registryOf<Probe, Lever>()) {}
    // The hooks are static, so they would otherwise outlive this game and run in the next test.
    ~WiredGame() { Probe::hooks.clear(); }
};

TEST(EventList, CallsWhatTheSceneWiredInOrderAndCopiesCallTheirOwn) {
    WiredGame game;
    game.load(R"(<object name="Lamp"><Probe/></object>
                 <object name="Sleeping" active="false"><Probe/></object>
                 <object name="Machine">
                   <Lever onThrown="Bell: Note ring twice, /Lamp: Note on, /Sleeping: Note wake, Bell: Note 12:30"/>
                   <object name="Bell"><Probe/></object>
                 </object>)");
    game.frames();
    Probe::take();
    find("Machine").get<Lever>().onThrown.raise();
    // Sleeping is inactive, so its call is passed over without stopping those after it. The
    // argument 12:30 arrives whole despite its colon.
    EXPECT_EQ(Probe::take(), "Bell:ring twice Lamp:on Bell:12:30");

    Object& copy = copyObject(find("Machine"), Vec3(0));
    Probe::take();
    copy.get<Lever>().onThrown.raise();
    // Both bells have the same name, so the notes alone could not tell whether the copy rings its
    // own or the original's.
    EXPECT_EQ(copy.get<Lever>().onThrown.calls.front().target.get(), &copy.child("Bell"));
    EXPECT_EQ(Probe::take(), "Bell:ring twice Lamp:on Bell:12:30");
    EXPECT_TRUE(Lever().onThrown.empty());
}

TEST(EventList, AWiringMistakeNamesItsLineAndObject) {
    for (const char* wiring : {"Lamp: Nothing", "Nowhere: Note", "Lamp Note", "Lamp:"}) {
        WiredGame game;
        game.load(fmt::format(R"(<object name="Lamp"><Probe/></object>
                                 <object name="Switch"><Lever onThrown="/{}"/></object>)",
                              wiring));
        EXPECT_THAT(game.takeErrors(), ElementsAre(AllOf(HasSubstr(":2:"), HasSubstr("Switch"), HasSubstr("onThrown"))))
            << wiring;
    }
}

}  // namespace
