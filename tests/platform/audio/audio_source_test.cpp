#include "platform/audio/audio_source.h"

#include <gmock/gmock.h>

#include <fstream>

#include "platform/audio/mixer.h"
#include "platform/audio/sound_clip.h"
#include "support/test_game.h"

namespace platform {
namespace {

using testing::HasSubstr;

/// Half a second of 440 Hz, made with: sox -n -r 44100 -c 1 -C 5 tone.ogg synth 0.5 sine 440 vol 0.5
std::string toneBytes() {
    std::ifstream stream(TONE_FILE, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

struct Heard {
    float peak = 0;
    float largestStep = 0;  ///< Between neighbouring samples; a click shows here.
    int cycles = 0;
};

class Sound : public testing::Test {
protected:
    Sound() { test.addAsset("sounds/tone.ogg", toneBytes()); }

    AudioSource& load(std::string_view fields) {
        test.load(fmt::format(R"(<object name="Speaker"><AudioSource {}/></object>)", fields));
        return find("Speaker").get<AudioSource>();
    }

    Heard listen(float seconds) {
        Heard heard;
        for (int frame = 0; frame < roundToInt(seconds * kFramesPerSecond); ++frame) {
            test.frames();
            for (const float sample : service<Mixer>().listen(Mixer::kLoopbackRate / kFramesPerSecond)) {
                heard.peak = std::max(heard.peak, std::abs(sample));
                heard.largestStep = std::max(heard.largestStep, std::abs(sample - lastSample));
                if (lastSample <= 0.01f && sample > 0.01f) ++heard.cycles;
                lastSample = sample;
            }
        }
        return heard;
    }

    TestGame test;
    float lastSample = 0;
};

TEST_F(Sound, IsHeardWholeAtItsVolumeAndPitch) {
    service<Mixer>().openLoopback();
    AudioSource& source = load(R"(clip="tone")");
    EXPECT_EQ(listen(0.1f).peak, 0);

    source.play();
    const Heard plain = listen(1);
    EXPECT_NEAR(plain.cycles, 220, 2);
    EXPECT_GT(plain.peak, 0.3f);

    source.setVolume(0.5f);
    source.setPitch(2);
    source.play();
    const Heard changed = listen(0.1f);
    EXPECT_NEAR(changed.cycles, 88, 2);
    EXPECT_NEAR(changed.peak, plain.peak / 2, 0.02f);
}

TEST_F(Sound, LoopsWithoutAGapAndGoesOnAfterAStall) {
    service<Mixer>().openLoopback();
    AudioSource& source = load(R"(clip="tone" loop="true" playOnCreate="true")");
    const Heard heard = listen(3);
    EXPECT_NEAR(heard.cycles, 3 * 440, 2);
    EXPECT_LT(heard.largestStep, heard.peak / 8);

    service<Mixer>().listen(5 * Mixer::kLoopbackRate);
    EXPECT_NEAR(listen(1).cycles, 440, 2);

    source.object().setActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(listen(0.1f).peak, 0);
}

TEST_F(Sound, OneShotsAddUpWhilePlayingAgainRestarts) {
    service<Mixer>().openLoopback();
    AudioSource& source = load(R"(clip="tone" volume="0.5")");
    source.play();
    source.play();
    const float single = listen(1).peak;
    source.playOneShot("tone");
    source.playOneShot("tone");
    EXPECT_NEAR(listen(0.1f).peak, 2 * single, 0.02f);
    source.stop();
    EXPECT_EQ(listen(0.1f).peak, 0);
}

TEST_F(Sound, MusicIsReadFromItsFileAsItPlays) {
    service<Mixer>().openLoopback();
    const auto clip = SoundClip::load("music/menu");
    EXPECT_TRUE(clip->bytes.empty());
    EXPECT_GT(clip->seconds, 30);
    load(R"(clip="music/menu" playOnCreate="true")");
    EXPECT_GT(listen(2).peak, 0.05f);
}

TEST_F(Sound, WithoutADeviceAClipLastsItsLengthWhateverTheTimeScale) {
    setTimeScale(0);
    const struct {
        const char* fields;
        int frames;
    } cases[] = {
        {R"(clip="tone")", 30}, {R"(clip="tone" pitch="2")", 15}, {R"(clip="tone" loop="true")", 100}, {"", 0}};
    for (const auto& expected : cases) {
        AudioSource& source = load(expected.fields);
        source.play();
        int frames = 0;
        for (; source.isPlaying() && frames < 100; ++frames) test.frames();
        EXPECT_EQ(frames, expected.frames) << expected.fields;
    }
}

TEST_F(Sound, AMissingOrMalformedClipIsNamed) {
    AudioSource& source = load("");
    for (const std::string& bytes :
         {std::string(), std::string("rubbish"), toneBytes().substr(0, 2000), std::string(300 << 10, 'x')}) {
        test.addAsset("sounds/bad.ogg", bytes);
        EXPECT_THAT([&] { source.playOneShot("bad"); }, testing::ThrowsMessage<Error>(HasSubstr("sounds/bad.ogg")));
    }
    test.load(R"(<object name="Speaker"><AudioSource clip="absent"/></object>)");
    EXPECT_THAT(test.takeErrors(), testing::ElementsAre(HasSubstr("sounds/absent.ogg")));
}

}  // namespace
}  // namespace platform
