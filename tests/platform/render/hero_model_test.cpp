/*
 * Checks the hero's model asset against what the game expects of it: which nodes carry a mesh,
 * which start hidden, and how its clips are keyed. Both tests fetch the model by name and hold the
 * shared pointer while they use references into it. A failure here points at the asset's content
 * rather than at drawing, since no frame is drawn.
 */
#include <map>
#include <set>

#include "platform/render/model.h"

#include "picture.h"

using namespace platform;

namespace {

// Returns the first node of that name, as a reference that lives no longer than the model. A
// missing name throws, so the test fails with the name in its message.
const ModelNode& node(const Model& model, std::string_view name) {
    for (const ModelNode& node : model.nodes) {
        if (node.name == name) return node;
    }
    throw std::runtime_error("no node " + std::string(name));
}

TEST(HeroModel, CarriesTheNodesThatItsEffectsSwitchAndAnchorTo) {
    PictureGame game;
    const std::shared_ptr<const Model> nuri = Model::named("nuri");
    const Model& hero = *nuri;
    // The value is the expected hidden flag, so only playerMesh starts out visible.
    const std::map<std::string_view, bool> shownByTheGame = {
        {"playerMesh", false}, {"superMesh", true}, {"spinBall", true},   {"dashBall", true},
        {"snowBoard", true},   {"boost", true},     {"gemAnimator", true}};
    for (const auto& [name, hidden] : shownByTheGame) {
        EXPECT_NE(node(hero, name).mesh, nullptr) << name;
        EXPECT_EQ(node(hero, name).hidden, hidden) << name;
    }
    for (std::string_view anchor : {"playerCenter", "tubeTrail", "boostWave", "grindSparks", "landing", "stompLand",
                                    "smoke", "waterRun", "s1", "s2", "underwaterBubble"}) {
        // Anchors are bare positions; a mesh on one would be a part that the table above does not
        // know.
        EXPECT_EQ(node(hero, anchor).mesh, nullptr) << anchor;
    }
    EXPECT_TRUE(node(hero, "dashBall").bones.empty()) << "the game scales the dash ball's own node";
    // The parent is an index into the same node list, and at() throws if it points outside.
    EXPECT_EQ(hero.nodes.at(node(hero, "spinBall").parent).name, "BallBone");
    EXPECT_NEAR(node(hero, "playerCenter").position.y, 0.5f, 1e-3f);
}

TEST(HeroModel, EveryClipKeysTheSameChannelsWithSoundRotations) {
    PictureGame game;
    const std::shared_ptr<const Model> nuri = Model::named("nuri");
    const Model& hero = *nuri;
    ASSERT_GT(hero.clips.size(), 80u);
    EXPECT_EQ(hero.clips.front().name, "idle");
    // Reduces a clip to the set of node paths and properties it keys, so the order of its tracks
    // does not matter.
    const auto channels = [](const ModelClip& clip) {
        std::set<std::pair<std::string, ModelTrack::Property>> result;
        for (const ModelTrack& track : clip.tracks) result.emplace(track.path, track.property);
        return result;
    };
    for (const ModelClip& clip : hero.clips) {
        // A channel that one clip keys and the next leaves out would stay where the first clip put
        // it.
        EXPECT_EQ(channels(clip), channels(hero.clips.front())) << clip.name << " would keep another clip's pose";
        for (const ModelTrack& track : clip.tracks) {
            EXPECT_NEAR(track.times.back(), clip.length, 1e-4f) << clip.name << " " << track.path;
            if (track.property != ModelTrack::Property::Rotation) continue;
            for (const glm::vec4& key : track.values) {
                // A rotation key is a quaternion and must have length 1 to be a pure rotation.
                ASSERT_NEAR(glm::length(key), 1, 1e-3f) << clip.name << " " << track.path;
            }
        }
    }
    const std::pair<std::string_view, float> lengths[] = {
        {"run", 0.55f}, {"sprint", 0.42f}, {"ball", 0.3f}, {"board_trick_7", 0.9f}, {"win", 3}};
    for (const auto& [name, seconds] : lengths) {
        // Stops the test here, as the next line reads through the pointer.
        ASSERT_NE(hero.findClip(name), nullptr) << name;
        EXPECT_NEAR(hero.findClip(name)->length, seconds, 1e-4f) << name;
    }
}

}  // namespace
