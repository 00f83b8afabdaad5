/*
 * Checks 3D ray picking, contact callbacks and the refusal of badly listed meshes, each in a scene
 * of a few objects. Contacts are read in two ways: probes give short notes, while `Recorder` also
 * keeps tags and whole `Collision3D` values for checks on normals, points and speeds. Both write
 * to static lists shared by the objects of a scene, so the order in which the two sides are told
 * can be checked too.
 */
#include "../probe.h"
#include "sheets.h"

using namespace platform;

namespace {

// Looks along z from `fromZ` at height 0 and names the nearest collider, or gives an empty string
// when the ray meets none.
std::string pickedAt(float x, float fromZ = -10) {
    const std::optional<Hit3D> hit = raycast({{x, 0, fromZ}, kForward});
    return hit ? hit->object().name() : "";
}

TEST(Physics3D, ARayFindsTheNearestColliderAsItIsNow) {
    ProbeGame game;
    game.start(R"(<object name="Panel"><BoxCollider size="10 10 1"/>
                    <object name="Button" position="0 0 -1"><BoxCollider size="2 2"/></object>
                    <object name="Box" position="0 0 -2" layer="IgnoreRaycast"><BoxCollider size="2 2"/></object>
                  </object>)");
    Object& button = find("Button");
    // The box at z = -2 is nearer still, but its layer keeps it out of the cast.
    EXPECT_EQ(pickedAt(0), "Button");
    EXPECT_EQ(pickedAt(1.1f), "Panel");
    // Starts within the panel, which reaches from z = -0.5 to 0.5: a collider is not found from
    // its inside.
    EXPECT_EQ(pickedAt(0, 0), "");

    // With time stopped, the changes below must reach the casts without the help of a simulation
    // step.
    setTimeScale(0);
    find("Panel").setX(20);
    EXPECT_EQ(pickedAt(0), "");
    button.setLocalRotation(fromEuler({0, 0, 45}));
    // Turned by 45 degrees, the square reaches 1.41 from its centre at x = 20 instead of 1, so the
    // ray at 21.3 now meets it.
    EXPECT_EQ(pickedAt(21.3f), "Button");
    button.get<BoxCollider>().setEnabled(false);
    EXPECT_EQ(pickedAt(20), "Panel");
    button.get<BoxCollider>().setEnabled(true);
    button.setLocalScale(Vec3(0));
    EXPECT_EQ(pickedAt(20), "Panel");
}

TEST(Physics3D, ATriggerTellsBothSidesWithoutABody) {
    ProbeGame game;
    game.start(R"(<object name="Gate"><BoxCollider isTrigger="true"/><Probe/></object>
                  <object name="Cart" position="5 0"><BoxCollider/><Probe/></object>
                  <object name="Wall" position="5 0"><BoxCollider/></object>)");
    // Cart and wall overlap from the start, but two solid colliders without a body tell nothing.
    EXPECT_EQ(game.notesOver(5), "");
    find("Cart").setX(0.9f);
    EXPECT_EQ(game.notesOver(5), "Gate:enter-Cart Cart:enter-Gate");
    find("Cart").setX(1.2f);
    EXPECT_EQ(game.notesOver(5), "Gate:exit-Cart Cart:exit-Gate");
}

/// Keeps what the contacts of its object said, for the test to read.
class Recorder : public Behaviour {
public:
    static void describe(Type<Recorder>& /*type*/) {}

    // Shared by all recorders. `seenOver` empties only `seen`; `stays` counts trigger and
    // collision callbacks alike until a test sets it back to 0.
    static inline std::vector<std::string> seen;
    static inline std::vector<Collision3D> begun;
    static inline int stays = 0;

private:
    void onTriggerEnter3D(Collider3D& other) override { seen.push_back(line("enters", other)); }
    void onTriggerStay3D(Collider3D& /*other*/) override { ++stays; }
    void onTriggerExit3D(Collider3D& other) override { seen.push_back(line("leaves", other)); }
    void onCollisionEnter3D(const Collision3D& hit) override {
        seen.push_back(line("hits", hit.collider));
        begun.push_back(hit);
    }
    void onCollisionStay3D(const Collision3D& /*hit*/) override { ++stays; }
    void onCollisionExit3D(const Collision3D& hit) override { seen.push_back(line("parts from", hit.collider)); }

    // Puts the other's tag in brackets, as in "Coin enters Field (Scanner)"; an untagged object
    // gives "()".
    std::string line(std::string_view what, const Collider3D& other) const {
        return fmt::format("{} {} {} ({})", object().name(), what, other.object().name(), other.object().tag());
    }
};

class ContactGame : public TestGame {
public:
    ContactGame() : TestGame(registryOf<Recorder>()) {}

    std::string seenOver(float seconds) {
        wait(seconds);
        return join(std::exchange(Recorder::seen, {}), ", ");
    }
};

TEST(Contacts3D, TriggersMeetTriggersKinematicBodiesAndBodilessOnesAndNameTheirOwnObject) {
    ContactGame game;
    game.load(R"(<object name="Cart" position="-6 0 0"><Body3D kinematic="true" velocity="4 0 0"/><BoxCollider/>
                   <object name="Field" tag="Scanner"><SphereCollider radius="0.5" isTrigger="true"/><Recorder/></object>
                 </object>
                 <object name="Coin" tag="Pickup"><SphereCollider radius="0.5" isTrigger="true"/><Recorder/></object>
                 <object name="Ghost" position="3 0 0" layer="Ghost"><SphereCollider radius="0.5" isTrigger="true"/></object>
                 <object><Physics3DSettings layers="Ghost: Ghost"/></object>)");
    // The cart covers ten units, from -6 to 4, and so passes the coin at 0 and the ghost at 3. Its
    // box and its field each meet the coin, but the cart has no recorder, so only the coin tells
    // of the box. A child's contact bears the child's own name and tag, not those of the body that
    // carries it.
    EXPECT_EQ(game.seenOver(2.5f),
              "Coin enters Cart (), Field enters Coin (Pickup), Coin enters Field (Scanner), "
              "Coin leaves Cart (), Field leaves Coin (Pickup), Coin leaves Field (Scanner)");
    EXPECT_GT(Recorder::stays, 10);
    EXPECT_EQ(game.seenOver(2), "");  // The ghost meets nothing but ghosts.
}

TEST(Contacts3D, ACollisionTellsEachSideWhereWhichWayAndHowFast) {
    ContactGame game;
    game.load(R"(<object name="Floor" position="0 -0.5 0"><BoxCollider size="20 1 20"/><Recorder/></object>
                 <object name="Crate" position="0 5 0"><Body3D useGravity="false" velocity="0 -10 0"/><BoxCollider/>
                   <Recorder/></object>)");
    EXPECT_EQ(game.seenOver(1), "Floor hits Crate (), Crate hits Floor ()");
    ASSERT_EQ(Recorder::begun.size(), 2u);
    for (const Collision3D& hit : Recorder::begun) {
        const bool onFloor = hit.object().name() == "Crate";  // What the floor was told.
        EXPECT_FALSE(hit.contacts.empty());
        for (const ContactPoint3D& point : hit.contacts) {
            // Each side is given the normal that points towards itself, away from the other.
            EXPECT_NEAR(glm::distance(point.normal, onFloor ? -kUp : kUp), 0, 1e-3f);
            EXPECT_NEAR(point.point.y, 0, 0.02f);
            EXPECT_LE(std::abs(point.point.x), 0.51f);
        }
        // This is the other's velocity minus one's own: -10 - 0 = -10 for the floor, 0 - (-10) =
        // 10 for the crate.
        EXPECT_NEAR(glm::distance(hit.relativeVelocity, Vec3(0, onFloor ? -10 : 10, 0)), 0, 1e-3f);
    }
    Recorder::stays = 0;
    game.wait(0.5f);
    EXPECT_GT(Recorder::stays, 40);
    find("Crate").get<Body3D>().velocity = {0, 10, 0};
    EXPECT_EQ(game.seenOver(0.5f), "Floor parts from Crate (), Crate parts from Floor ()");
}

TEST(Contacts3D, EachPartOfABodyReportsItsOwnContacts) {
    ProbeGame game;
    // The step's upper side is at 1.5, so the top lands on it when the cart's y is 1.5, and the
    // wheel's lowest point then still hangs at 0.5. Rotation is frozen because a body held up on
    // one side would tip over.
    game.start(R"(<object name="Floor" position="0 -0.5 0"><BoxCollider size="20 1 20"/></object>
                  <object name="Step" position="3 0.75 0"><BoxCollider size="2 1.5 2"/></object>
                  <object name="Cart" position="0 3 0"><Body3D freezeRotation="all"/>
                    <object name="Wheel" position="0 -0.5 0"><SphereCollider radius="0.5"/><Probe/></object>
                    <object name="Top" position="3 0.5 0"><BoxCollider/><Probe/></object>
                  </object>)");
    const std::string notes = game.notesOver(60);
    EXPECT_THAT(notes, testing::StartsWith("Top:hit-Step"));
    EXPECT_THAT(notes, testing::Not(testing::HasSubstr("Wheel")));
    EXPECT_NEAR(find("Cart").position().y, 1.5f, 0.02f);
    // Casts name the part they hit as well, not the cart that carries the body.
    EXPECT_EQ(raycast({{3, 9, 0}, -kUp})->object().name(), "Top");
    EXPECT_EQ(sphereCast({{0, 9, 0}, -kUp}, 0.1f)->object().name(), "Wheel");
}

TEST(Contacts3D, SwitchingOrDisablingAColliderEndsItsContacts) {
    ProbeGame game;
    game.start(R"(<object name="Ledge" position="0 -1 0"><BoxCollider size="10 2 10"/></object>
                  <object name="Hero" position="0 0.5 0"><Body3D/><SphereCollider/><Probe/></object>)");
    Collider3D& ledge = find("Ledge").get<Collider3D>();
    EXPECT_EQ(game.notesOver(10), "Hero:hit-Ledge");
    ledge.setTrigger(true);
    EXPECT_EQ(game.notesOver(3), "Hero:leave-Ledge Hero:enter-Ledge");
    ledge.setTrigger(false);
    game.frames(1);
    // The hero could sink into the ledge while it was a trigger, so just the first note after the
    // switch back is pinned down.
    EXPECT_THAT(Probe::take(), testing::StartsWith("Hero:exit-Ledge"));
    // Lets the hero settle, so that the next check starts from a lasting contact.
    game.wait(1);
    Probe::take();
    ledge.setEnabled(false);
    EXPECT_THAT(game.notesOver(3), testing::StartsWith("Hero:leave-Ledge"));
}

TEST(Contacts3D, AColliderDisabledByOneContactMakesNoOthers) {
    ProbeGame game;
    game.start(R"(<object name="Hero" position="0 0.5 0"><Body3D useGravity="false"/><SphereCollider/><Probe/></object>
                  <object name="Pair" position="20 0.5 0">
                    <object name="First"><SphereCollider isTrigger="true"/></object>
                    <object name="Second"><SphereCollider isTrigger="true"/></object>
                  </object>)");
    // Moving the pair brings both triggers onto the hero at once. The hook switches `Second` off
    // while the callback for `First` still runs, and its meeting must then go untold.
    Probe::hooks["Hero:enter-First"] = [] { find("Second").get<Collider3D>().setEnabled(false); };
    find("Pair").setX(0);
    EXPECT_EQ(game.notesOver(5), "Hero:enter-First");
}

TEST(Contacts3D, ParticlesThatMeetAColliderTellTheEmitter) {
    ProbeGame game;
    game.start(R"(<object name="Wall" position="0 0 5"><BoxCollider size="10 10 1"/></object>
                  <object name="Cloud" position="0 0 3"><SphereCollider isTrigger="true"/></object>
                  <object name="Hose" rotation="0 -90 0"><Particles burst="3" speed="20" angle="0 0" life="2" collide="true"/><Probe/></object>)");
    find("Hose").get<Particles>().play();
    // One note for each particle of the burst. The trigger at z = 3 stands in their way but is not
    // noted.
    EXPECT_EQ(game.notesOver(30), "Hose:particle-Wall Hose:particle-Wall Hose:particle-Wall");
    EXPECT_EQ(find("Hose").get<Particles>().count(), 0);
}

TEST(Contacts3D, AMeshListedTheWrongWayRoundIsRefusedByName) {
    // An empty `error` means that the mesh is accepted. That holds for the loop although its
    // overhead triangles face down, so a downward triangle alone is no ground for refusal.
    const struct {
        std::string name;
        std::vector<Vec3> corners;
        std::string error;
    } meshes[] = {
        {"ground", floorOf(0, 2, 0, 2), ""},
        {"upside-down ground",
         [] {
             std::vector<Vec3> corners = floorOf(0, 2, 0, 2);
             // Swapping two corners reverses a triangle's turn. With all of them swapped they face
             // down but still agree with one another.
             for (size_t i = 0; i < corners.size(); i += 3) std::swap(corners[i + 1], corners[i + 2]);
             return corners;
         }(),
         "the mesh \"upside-down ground\" cannot be walked on: its triangles face downwards"},
        {"ground with one turned triangle",
         [] {
             std::vector<Vec3> corners = floorOf(0, 2, 0, 2);
             // These are the last two corners of triangle 1, which shares an edge with triangle 0.
             std::swap(corners[4], corners[5]);
             return corners;
         }(),
         "the mesh \"ground with one turned triangle\" cannot be walked on: triangles 0 and 1 are listed in opposite "
         "turns"},
        {"a loop", loopOf(5, 2, 3), ""},
        {"a torn corner", {Vec3(0), kForward, kRight, Vec3(0)}, "the mesh \"a torn corner\" has 4 corners"},
    };
    for (const auto& mesh : meshes) {
        ProbeGame game;
        game.start(R"(<object name="Ground"><MeshCollider/></object>)");
        std::string error;
        try {
            find("Ground").get<MeshCollider>().setTriangles(mesh.corners, mesh.name);
        } catch (const std::exception& refused) {
            error = refused.what();
        }
        EXPECT_THAT(error, testing::StartsWith(mesh.error)) << mesh.name;
        // Any text starts with an empty one, so the check above passes whatever an accepted mesh
        // throws; this one demands that it throws nothing.
        EXPECT_EQ(error.empty(), mesh.error.empty()) << mesh.name << ": " << error;
    }
}

}  // namespace
