/*
 * Checks the choice and playback of the hero's sounds. pickClip draws from a list while leaving
 * out its last entry; PlayerSound matches the ground's material against a table and runs the boost
 * loop; PlayerVoice picks its lines from the set named by voiceType. The sound fixture fills the
 * tables by hand and reads back entries or source settings, so the results can be checked without
 * listening. Draws are random, so the counting helper sets a seed first.
 */
#include "../hero/hero_stage.h"
#include "kelvane/core/listeners/player_sound.h"
#include "kelvane/core/listeners/player_voice.h"
#include "kelvane/core/listeners/random_clip.h"

namespace kelvane {
namespace {

std::vector<SoundName> clips(std::initializer_list<const char*> names) {
    std::vector<SoundName> list;
    for (const char* name : names) list.push_back({name});
    return list;
}

/// How often each clip of the list is picked in a seeded run of draws.
std::map<std::string, int> picks(const std::vector<SoundName>& list, int draws = 300) {
    // Seeding at the start of each call makes the counts repeatable and independent of earlier
    // draws.
    seedRandom(7);
    std::map<std::string, int> counts;
    // The result is used without a check, so the list must not be empty: pickClip returns null for
    // that.
    for (int draw = 0; draw < draws; ++draw) ++counts[pickClip(list)->name];
    return counts;
}

platform::Registry listeners() {
    platform::Registry registry;
    registry.add<PlayerSound, PlayerVoice>();
    return registry;
}

TEST(HeroClips, PickAnyButTheLastClipOfAList) {
    HeroStage stage;  // draws come from the running game's stream
    const std::map<std::string, int> three = picks(clips({"a", "b", "spare"}));
    EXPECT_EQ(three.count("spare"), 0u);
    // Two clips share 300 draws, about 150 each; a bound of 100 leaves room for chance and still
    // shows that neither is neglected.
    EXPECT_GT(three.at("a"), 100);
    EXPECT_GT(three.at("b"), 100);
    // A list of one is the exception to the spare: its only clip is picked every time.
    EXPECT_EQ(picks(clips({"only"})).at("only"), 300);
    EXPECT_EQ(pickClip({}), nullptr);
}

// A floor of each kind beside the plain one, far enough apart that the hero stands on one at a time.
constexpr std::string_view kGrounds = R"(
    <object name="Grass" position="1000 -0.5 0"><BoxCollider size="20 1 20" material="Grass"/></object>
    <object name="Mossy Rock" position="2000 -0.5 0"><BoxCollider size="20 1 20" material="Grass Stone"/></object>
    <object name="Water" position="3000 -0.5 0"><BoxCollider size="20 1 20" material="Water"/></object>
    <object name="Sounds">
      <PlayerVoice/>
    </object>)";

class HeroSound : public testing::Test {
protected:
    // The materials are set after the listener has been added, which is early enough because
    // groundEntries() is first asked once a test has moved the hero.
    HeroSound() : stage(kGrounds, listeners()) {
        sound = find("Player").add<PlayerSound>();
        sound->defaultMaterial = {"Stone", "Stone", clips({"stone_1"}), {"stone_land"}, {"stone_brake"}};
        // The order of this table is the order in which matches are returned: "Grass Stone" yields
        // Grass and then Stone.
        sound->groundMaterials = {{"Grass", "Grass", clips({"grass_1"}), {}, {}},
                                  {"Stone", "Stone", clips({"stone_1"}), {}, {}},
                                  {"Water", "Water", clips({"water_1"}), {}, {}}};
    }

    std::vector<std::string> groundsAt(float x) {
        stage.place(Vec3(x, 0, 0));
        // Gives the hero time to touch the new floor; before that, the old ground or none would
        // decide the entries.
        stage.game.frames(3);
        std::vector<std::string> names;
        for (const GroundMaterial* entry : sound->groundEntries()) names.push_back(entry->Name);
        return names;
    }

    HeroStage stage;
    Ref<PlayerSound> sound;
};

TEST_F(HeroSound, TakesEveryTableEntryThatTheGroundsMaterialNames) {
    using testing::ElementsAre;
    EXPECT_THAT(groundsAt(1000), ElementsAre("Grass"));
    EXPECT_THAT(groundsAt(2000), ElementsAre("Grass", "Stone"));  // both sound together
    EXPECT_THAT(groundsAt(3000), ElementsAre("Water"));
    EXPECT_THAT(groundsAt(0), ElementsAre("Stone")) << "a floor without a material takes the default";
    stage.place(Vec3(1000, 30, 0));
    // One frame is enough to lose the ground, and the entries must fall back to the default at
    // once.
    stage.game.frames(1);
    std::vector<std::string> inTheAir;
    for (const GroundMaterial* entry : sound->groundEntries()) inTheAir.push_back(entry->Name);
    EXPECT_THAT(inTheAir, ElementsAre("Stone")) << "off the ground, the default";
}

TEST_F(HeroSound, CreatesItsOwnPlacedSourceAndFadesTheBoostOut) {
    // The test assigns no source, so the listener must have made this one itself.
    ASSERT_TRUE(sound->audioSource);
    EXPECT_TRUE(sound->audioSource->spatial());
    EXPECT_FLOAT_EQ(sound->audioSource->volume(), 0.8f);

    Object& holder = find("Sounds");
    // Unlike the main source, the boost's source has to be supplied; here it sits on another
    // object.
    sound->boostAudioSource = holder.add<AudioSource>();
    sound->boostLoop = {"kelvane/hero/boost_loop"};
    stage.hero().isBoosting = true;
    sound->StateBoostStart();
    EXPECT_TRUE(sound->boostAudioSource->isPlaying());
    EXPECT_TRUE(sound->boostAudioSource->loop());
    stage.hero().isBoosting = false;
    int frames = 0;
    // The limit of 200 frames turns a fade that never ends into a failed check instead of an
    // endless loop.
    while (sound->boostAudioSource->isPlaying() && frames < 200) {
        stage.game.frames(1);
        // Set again after every frame, so nothing that ran during the frame can bring the boost
        // back and hold up the fade.
        stage.hero().isBoosting = false;
        ++frames;
    }
    EXPECT_LT(frames, 200) << "the boost falls silent once it ends";
    // The fade has turned the source down, so a new start must restore the volume or the next
    // boost would be silent.
    sound->StateBoostStart();
    EXPECT_FLOAT_EQ(sound->boostAudioSource->volume(), 1) << "a new boost comes back at full volume";
}

TEST(HeroVoice, SpeaksFromTheChosenSetAndTheBoardTrickFromOriskels) {
    HeroStage stage(kGrounds, listeners());
    PlayerVoice& voice = find("Sounds").get<PlayerVoice>();
    voice.oriskelJump = clips({"kelvane/voice/oriskel/jump_1", "kelvane/voice/oriskel/jump_2"});
    voice.brevaneJump = clips({"kelvane/voice/brevane/jump_1", "kelvane/voice/brevane/jump_2"});
    voice.oriskelBoost = clips({"kelvane/voice/oriskel/boost_1", "kelvane/voice/oriskel/boost_2"});
    voice.brevaneBoost = clips({"kelvane/voice/brevane/boost_1", "kelvane/voice/brevane/boost_2"});

    // Compares addresses: the voice must hand out the list itself, not an equal one.
    EXPECT_EQ(voice.jumpLines(), &voice.oriskelJump);
    EXPECT_EQ(voice.boostLines(), &voice.oriskelBoost);
    voice.voiceType = VoiceType::Brevane;
    EXPECT_EQ(voice.jumpLines(), &voice.brevaneJump);
    EXPECT_EQ(voice.boostLines(), &voice.brevaneBoost);
    // A voice type without a set of lines gives null, so callers have to check before using the
    // list.
    voice.voiceType = static_cast<VoiceType>(2);
    EXPECT_EQ(voice.jumpLines(), nullptr);
    EXPECT_EQ(voice.boostLines(), nullptr);

    // With two lines a list speaks only its first, the second being the spare.
    EXPECT_EQ(voice.PlayRandomSound(voice.brevaneJump), "kelvane/voice/brevane/jump_1");
    EXPECT_EQ(voice.PlayRandomSound({}), "") << "an empty list says nothing";
    // The voice is not placed in the world, unlike the hero's other sounds, so it does not change
    // with distance.
    EXPECT_FALSE(voice.audioSource->spatial());
    EXPECT_EQ(voice.audioSource->group(), MixerGroup::Voice);
}

}  // namespace
}  // namespace kelvane
