// The rules of docs/terrain.md, checked on every piece of the gameplay scenes.

#include "runner/assembly/level_factory.h"
#include "runner/hero/monkey_controller.h"
#include "support/whole_game.h"

using namespace runner;
using namespace runner::entity_type;

namespace {

constexpr int kLastLevel = 396;

using Piece = LevelPrefabProperties;

std::vector<Ref<Piece>> pooledPieces() {
    std::vector<Ref<Piece>> pieces = findComponents<Piece>();
    // Pieces of this type are not drawn from the pool by level and type, so the rules below do not
    // apply to them.
    std::erase_if(pieces, [](const auto& piece) { return piece->tipTerena == Piece::kOnlyByName; });
    return pieces;
}

/// How far the point lies above the ground; negative inside it.
float heightOf(Vec2 point) {
    constexpr Vec2 kReach{0, 35};
    // Searches from 35 above the point to 35 below, so a buried point still meets the surface over
    // it and gives a negative height. Infinity stands for no ground in reach: it fails the checks
    // for a height near 0, but passes one that asks for a minimum.
    const std::optional<Hit2D> ground = linecast(point + kReach, point - kReach, LayerMask::of({"Ground"}));
    return ground ? point.y - ground->point.y : std::numeric_limits<float>::infinity();
}

// Runs its tests once for each scene named at the bottom. The two frames after booting let the
// track be laid, which the count of busy pieces relies on.
class Pieces : public testing::TestWithParam<const char*> {
protected:
    Pieces() { game.run(fmt::format("boot \"{}\"\nframes 2", GetParam())); }

    WholeGame game;
};

}  // namespace

TEST_P(Pieces, AlwaysLeaveOneFreeToFollow) {
    const std::vector<Ref<Piece>> pieces = pooledPieces();
    // Besides the last piece, as many are busy as are laid at the start: those before it, and the one just released.
    const auto busy =
        std::ranges::count(pieces, Piece::Use::InUse, [](const auto& piece) { return piece->slobodanTeren; });
    // With fewer busy pieces the comparison below would prove next to nothing.
    ASSERT_GE(busy, 2);

    for (int level = 1; level <= kLastLevel; ++level) {
        for (const auto& last : pieces) {
            // Such a piece cannot be the last one laid at this level yet.
            if (last->minimumLevel > level) continue;
            const auto followers = std::ranges::count_if(pieces, [&](const auto& next) {
                return next != last && next->minimumLevel <= level && level <= next->maximumLevel &&
                       std::ranges::count(last->moguDaSeNakace, next->tipTerena) > 0;
            });
            // Strictly more, since the busy pieces might all be among the followers. With 3 busy,
            // 4 followers leave one that can be laid whatever happened before.
            ASSERT_GT(followers, busy) << last->object().name() << " in level " << level;
        }
    }
}

TEST_P(Pieces, JoinUpAndLastLongEnoughToFillTheNextOutOfSight) {
    const float speed = findTagged("Monkey").get<MonkeyController2D>().maxSpeedX;
    constexpr float kWidestView = 72;
    constexpr float kEarthTile = 12;
    for (const auto& piece : pooledPieces()) {
        SCOPED_TRACE(piece->object().name());
        const Vec2 start = piece->object().position();
        const Vec2 end = piece->child(kRightBorder).position();
        // Longer than the widest view by two seconds at full speed, so the next piece can be
        // filled before it is seen. At a speed of 20, for example, the length must lie between 112
        // and 200.
        EXPECT_GT(end.x - start.x, kWidestView + 2 * speed);
        EXPECT_LT(end.x - start.x, 10 * speed);
        // A piece must hold a whole number of earth tiles: 132 is 11 tiles, while 130 would cut
        // one off.
        EXPECT_EQ(std::fmod(end.x - start.x, kEarthTile), 0) << "the earth would show a seam";
        // Probed a little inside each end, as a line exactly on the edge could miss the ground.
        // Both ends at height 0 let any piece join any other.
        EXPECT_NEAR(heightOf(start + Vec2(0.1f, 0)), 0, 0.05);
        EXPECT_NEAR(heightOf(end - Vec2(0.1f, 0)), 0, 0.05);
    }
}

TEST_P(Pieces, HaveNothingFloatingOrBuried) {
    for (const auto& piece : pooledPieces()) {
        for (const auto& slots : {piece->enemiesSlots, piece->environmentsSlots}) {
            for (const auto& slot : slots) {
                const Object& place = slot->object();
                // Slots of this name are meant to hang above the ground and are left out.
                if (place.name() == "air") continue;
                EXPECT_NEAR(heightOf(place.position()), 0, 0.2) << place.path() << " at " << place.localPosition().x;
            }
        }
        for (const auto& slot : piece->specialSlots) {
            const Object& place = slot->object();
            // Specials have the opposite rule: they must hang clear of the ground.
            EXPECT_GT(heightOf(place.position()), 1.5) << place.path() << " at " << place.localPosition().x;
        }
    }
}

// GoogleTest wants a different name for each value, so a third scene would need a name of its own
// here.
INSTANTIATE_TEST_SUITE_P(Tracks, Pieces, testing::Values("_World 1 Banana", "_Bonus Level Clouds"),
                         [](const auto& test) { return test.index == 0 ? "Main" : "Bonus"; });

TEST(MainPieces, HaveRoomForEverythingThatAMissionForces) {
    WholeGame game;
    game.run("boot \"_World 2 Banana\"");
    for (const auto& piece : pooledPieces()) {
        for (const int type : {kFlyingBaboon, kBoomerangBaboon, kFlyingGorilla, kSpearGorilla}) {
            const auto takesIt = [&](const auto& slot) { return slot->accepts(type); };
            // A slot that accepts several types counts for each of them, so this does not promise
            // eight separate slots.
            EXPECT_GE(std::ranges::count_if(piece->enemiesSlots, takesIt), 2) << piece->object().name() << ", " << type;
        }
        // One slot for each colour of diamond, as red, blue and green can be due in the same
        // piece.
        EXPECT_GE(piece->specialSlots.size(), 3u) << piece->object().name();
    }
}
