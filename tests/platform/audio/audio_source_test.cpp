/*
 * Checks AudioSource and Mixer by listening to what they produce, without a sound device. With
 * openLoopback() the mixer hands out its samples on request; the fixture's listen() runs a frame,
 * fetches one frame's worth of samples and sums them up as a peak, a largest step and a count of
 * cycles. Tests compare these with what the half-second 440 Hz tone must give. Where no loopback
 * is opened, what can be checked is how long a source says that it is playing.
 */
#include "platform/audio/audio_source.h"

#include <gmock/gmock.h>

#include <fstream>
#include <numbers>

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
    std::vector<float> samples;
};

/// How strong one frequency is in the samples: the amplitude of a sine of that frequency that would give as much.
float strengthAt(const std::vector<float>& samples, float hertz) {
    const double turn = 2 * std::numbers::pi * hertz / Mixer::kLoopbackRate;
    double real = 0;
    double imaginary = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        real += samples[i] * std::cos(turn * i);
        imaginary += samples[i] * std::sin(turn * i);
    }
    return static_cast<float>(2 * std::hypot(real, imaginary) / samples.size());
}

class Sound : public testing::Test {
protected:
    Sound() { test.addAsset("sounds/tone.ogg", toneBytes()); }

    AudioSource& load(std::string_view fields) {
        test.load(fmt::format(R"(<object name="Speaker"><AudioSource {}/></object>)", fields));
        return find("Speaker").get<AudioSource>();
    }

    // Runs game and sound side by side: 0.1 s is 6 frames, each followed by its share of samples.
    // Taking the samples in one go instead would leave the game's frames behind.
    Heard listen(float seconds) {
        Heard heard;
        for (int frame = 0; frame < roundToInt(seconds * kFramesPerSecond); ++frame) {
            test.frames();
            for (const float sample : service<Mixer>().listen(Mixer::kLoopbackRate / kFramesPerSecond)) {
                heard.peak = std::max(heard.peak, std::abs(sample));
                heard.largestStep = std::max(heard.largestStep, std::abs(sample - lastSample));
                // Counts upward passes through 0.01 rather than 0, so silence adds no cycles.
                if (lastSample <= 0.01f && sample > 0.01f) ++heard.cycles;
                lastSample = sample;
                heard.samples.push_back(sample);
            }
        }
        return heard;
    }

    TestGame test;
    // Kept between calls to listen(), so that a click or a cycle on the border of two calls is not
    // missed.
    float lastSample = 0;
};

TEST_F(Sound, IsHeardWholeAtItsVolumeAndPitch) {
    service<Mixer>().openLoopback();
    AudioSource& source = load(R"(clip="tone")");
    EXPECT_EQ(listen(0.1f).peak, 0);

    source.play();
    const Heard plain = listen(1);
    // Half a second at 440 Hz is 220 cycles; the remaining half second is silent and adds none.
    EXPECT_NEAR(plain.cycles, 220, 2);
    EXPECT_GT(plain.peak, 0.3f);

    source.setVolume(0.5f);
    source.setPitch(2);
    source.play();
    const Heard changed = listen(0.1f);
    // At pitch 2 the tone is 880 Hz, which makes 88 cycles in 0.1 s.
    EXPECT_NEAR(changed.cycles, 88, 2);
    EXPECT_NEAR(changed.peak, plain.peak / 2, 0.02f);
}

TEST_F(Sound, LoopsWithoutAGapAndGoesOnAfterAStall) {
    service<Mixer>().openLoopback();
    AudioSource& source = load(R"(clip="tone" loop="true" playOnCreate="true")");
    const Heard heard = listen(3);
    EXPECT_NEAR(heard.cycles, 3 * 440, 2);
    // A gap or a jump at one of the joins would give a large step. The tone itself moves far less
    // between neighbours: at 44100 samples a second, 2 * pi * 440 / 44100, or about 0.06 of its
    // peak.
    EXPECT_LT(heard.largestStep, heard.peak / 8);

    // The stall: five seconds of sound are drawn while no frame of the game runs.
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
    // Two one-shots in step double the peak, while the second play() above replaced the first. At
    // volume 0.5 the two together come to about the tone's own peak.
    EXPECT_NEAR(listen(0.1f).peak, 2 * single, 0.02f);
    // stop() ends the one-shots as well, not just the source's clip.
    source.stop();
    EXPECT_EQ(listen(0.1f).peak, 0);
}

TEST_F(Sound, APausedSourceHoldsItsPlaceWithItsOneShots) {
    // The silent pass has to come first, as the loopback stays open once it is opened.
    for (const bool audible : {false, true}) {
        if (audible) service<Mixer>().openLoopback();
        AudioSource& source = load(R"(clip="tone")");
        source.play();
        source.playOneShot("tone");
        listen(0.25f);
        source.pause();
        EXPECT_FALSE(source.isPlaying());
        // The pause outlasts the clip, so a source that let its time run on would have nothing
        // left to play.
        EXPECT_EQ(listen(1).peak, 0);
        source.unpause();
        EXPECT_TRUE(source.isPlaying());
        const Heard rest = listen(0.5f);
        EXPECT_FALSE(source.isPlaying());
        // Only the quarter of a second that was left, of both.
        if (audible) {
            // 0.25 s at 440 Hz. Clip and one-shot run in step, so their cycles coincide and are
            // counted once.
            EXPECT_NEAR(rest.cycles, 110, 2);
        }
    }
}

TEST_F(Sound, MusicIsReadFromItsFileAsItPlays) {
    service<Mixer>().openLoopback();
    const auto clip = SoundClip::load("music/menu");
    // Unlike a short sound, the music keeps no bytes in memory, yet its length is known at once.
    EXPECT_TRUE(clip->bytes.empty());
    EXPECT_GT(clip->seconds, 30);
    load(R"(clip="music/menu" playOnCreate="true")");
    EXPECT_GT(listen(2).peak, 0.05f);
}

TEST_F(Sound, WithoutADeviceAClipLastsItsLengthWhateverTheTimeScale) {
    setTimeScale(0);
    const struct {
        const char* fields;
        float delay;
        int frames;
    } cases[] = {{R"(clip="tone")", 0, 30},
                 {R"(clip="tone" pitch="2")", 0, 15},
                 {R"(clip="tone" loop="true")", 0, 100},
                 {"", 0, 0},
                 {R"(clip="tone")", 0.25f, 45},
                 {R"(clip="tone" pitch="2")", 0.25f, 30}};
    for (const auto& expected : cases) {
        AudioSource& source = load(expected.fields);
        source.playDelayed(expected.delay);
        int frames = 0;
        // The limit of 100 frames is what ends the looping case.
        for (; source.isPlaying() && frames < 100; ++frames) test.frames();
        EXPECT_EQ(frames, expected.frames) << expected.fields << " after " << expected.delay;
    }
}

TEST_F(Sound, AGroupsVolumeIsInDecibelsAndReadsBackAsSet) {
    service<Mixer>().openLoopback();
    AudioSource& music = load(R"(clip="tone" loop="true" group="Music" playOnCreate="true")");
    AudioSource& effect = music.object().add<AudioSource>();  // Added while the game runs, as a hero adds its own.
    effect.setClip("tone");
    effect.setGroup(Mixer::group("Effects"));
    // Taken from the music alone, but it serves for the effect too, since both play the same tone
    // at the same volume.
    const float full = listen(0.5f).peak;
    music.stop();

    const struct {
        const char* parameter;
        float decibels;
        float musicGain;
        float effectGain;
    } cases[] = {{"MusicVolume", 0, 1, 1},
                 {"MusicVolume", -6.0206f, 0.5f, 1},
                 {"MusicVolume", -20, 0.1f, 1},
                 {"MusicVolume", -80, 0, 1},
                 {"MusicVolume", -100, 0, 1},
                 {"EffectsVolume", -20, 1, 0.1f},
                 {"MasterVolume", -6.0206f, 0.5f, 0.5f},
                 {"VoiceVolume", -80, 1, 1},
                 {"MusicVolume", 6, 1, 1}};
    for (const auto& level : cases) {
        // Back to full volume first, or the level of the case before would still be heard.
        for (const char* parameter : {"MasterVolume", "EffectsVolume", "MusicVolume", "VoiceVolume"}) {
            service<Mixer>().setParameter(parameter, 0);
        }
        service<Mixer>().setParameter(level.parameter, level.decibels);
        EXPECT_EQ(service<Mixer>().parameter(level.parameter), level.decibels);
        for (AudioSource* source : {&music, &effect}) {
            source->play();
            EXPECT_NEAR(listen(0.25f).peak, full * (source == &music ? level.musicGain : level.effectGain), 0.005f)
                << level.parameter << " at " << level.decibels << " dB, " << (source == &music ? "music" : "effect");
            // Stopped before the other source is measured, otherwise the two peaks would add up.
            source->stop();
        }
    }
    EXPECT_THROW(service<Mixer>().setParameter("Reverb", 1), Error);
}

TEST_F(Sound, TheLowPassTakesAwayWhatLiesAboveItsCutOff) {
    service<Mixer>().openLoopback();
    // The half-second tone, and the same sped up sixteen times: 440 Hz and 7040 Hz together.
    AudioSource& low = load(R"(clip="tone" loop="true" playOnCreate="true")");
    AudioSource& high = low.object().add<AudioSource>();
    high.setClip("tone");
    high.setLoop(true);
    high.setPitch(16);
    high.play();
    // Lets the first half second pass before the unfiltered strengths are measured.
    listen(0.5f);
    const std::vector<float> open = listen(1).samples;
    const float lowOpen = strengthAt(open, 440);
    const float highOpen = strengthAt(open, 7040);
    EXPECT_GT(highOpen, 0.3f);

    const struct {
        float cutOff;
        float highShare;  ///< Of the 7040 Hz part that is still heard.
    } cases[] = {{22'000, 1}, {10'000, 0.87f}, {5'000, 0.59f}, {2'000, 0.23f}, {800, 0.08f}};
    for (const auto& filter : cases) {
        service<Mixer>().setParameter("Lowpass", filter.cutOff);
        EXPECT_EQ(service<Mixer>().parameter("Lowpass"), filter.cutOff);
        // Not measured: these samples still hold the change from the previous cut-off.
        listen(0.1f);
        const std::vector<float> heard = listen(1).samples;
        EXPECT_NEAR(strengthAt(heard, 7040) / highOpen, filter.highShare, 0.03f) << filter.cutOff << " Hz";
        EXPECT_NEAR(strengthAt(heard, 440) / lowOpen, 1, 0.05f) << filter.cutOff << " Hz";
    }
}

TEST_F(Sound, AScheduledLoopFollowsItsIntroWithoutAGap) {
    service<Mixer>().openLoopback();
    AudioSource& intro = load(R"(clip="tone")");
    AudioSource& loop = intro.object().add<AudioSource>();
    loop.setClip("tone");
    loop.setLoop(true);
    // Between two frames, so that only a start counted in samples meets the intro's end.
    intro.playDelayed(0.01f);
    // playScheduled() takes a moment on the mixer's clock, not a delay. The intro starts 0.01 s
    // from now and lasts for the clip's length, so their sum is the moment of its end. No frame
    // may pass between the two calls, or the clock would have moved on.
    loop.playScheduled(service<Mixer>().clock() + 0.01 + service<Mixer>().clipLength("tone"));
    EXPECT_TRUE(loop.isPlaying());
    const Heard heard = listen(2);
    // Two seconds less the 0.01 s of silence before the intro.
    EXPECT_NEAR(heard.cycles, 1.99 * 440, 1);
    EXPECT_LT(heard.largestStep, heard.peak / 8);

    // Stopped while it waits, it is never heard.
    loop.stop();
    intro.play();
    loop.playDelayed(0.5f);
    listen(0.25f);
    loop.stop();
    EXPECT_FALSE(loop.isPlaying());
    // The loop was due at 0.5 s and was stopped at 0.25 s. These 0.3 s let the intro finish, so
    // that anything heard afterwards could come from the loop alone.
    listen(0.3f);
    EXPECT_EQ(listen(0.5f).peak, 0);
}

TEST_F(Sound, ASpatialSourceFadesWithItsDistanceFromTheCamera) {
    service<Mixer>().openLoopback();
    test.load(R"(<object name="Eye" tag="MainCamera"><Camera orthographic="false"/></object>
                 <object name="Speaker"><AudioSource clip="tone" loop="true" spatial="true" nearest="2" farthest="100"/>
                 </object>)");
    AudioSource& source = find("Speaker").get<AudioSource>();
    source.play();
    // Speaker and camera are both still at the origin, nearer than "nearest", so this is the full
    // volume.
    const float full = listen(0.5f).peak;

    const struct {
        Vec3 speaker;
        Vec3 eye;
        bool spatial;
        float gain;
    } cases[] = {{{0, 0, 1}, {0, 0, 0}, true, 1},       {{0, 0, 4}, {0, 0, 0}, true, 0.5f},
                 {{0, 0, -8}, {0, 0, 0}, true, 0.25f},  {{8, 0, 0}, {0, 0, 0}, true, 0.25f},
                 {{0, 0, 300}, {0, 0, 0}, true, 0.02f}, {{0, 0, 300}, {0, 0, 296}, true, 0.5f},
                 {{0, 0, 300}, {0, 0, 0}, false, 1}};
    for (const auto& place : cases) {
        find("Speaker").setPosition(place.speaker);
        find("Eye").setPosition(place.eye);
        source.setSpatial(place.spatial);
        source.play();
        EXPECT_NEAR(listen(0.25f).peak, full * place.gain, 0.01f)
            << glm::length(place.speaker - place.eye) << " m, spatial " << place.spatial;
    }
}

TEST_F(Sound, AMissingOrMalformedClipIsNamed) {
    AudioSource& source = load("");
    // Nothing at all, plain text, a real file cut off after 2000 bytes, and 300 KiB of one letter.
    for (const std::string& bytes :
         {std::string(), std::string("rubbish"), toneBytes().substr(0, 2000), std::string(300 << 10, 'x')}) {
        test.addAsset("sounds/bad.ogg", bytes);
        EXPECT_THAT([&] { source.playOneShot("bad"); }, testing::ThrowsMessage<Error>(HasSubstr("sounds/bad.ogg")));
    }
    // While a scene loads, the error is collected by the game and names the file; playOneShot()
    // above throws it at its caller.
    test.load(R"(<object name="Speaker"><AudioSource clip="absent"/></object>)");
    EXPECT_THAT(test.takeErrors(), testing::ElementsAre(HasSubstr("sounds/absent.ogg")));
    test.load(R"(<object name="Speaker"><AudioSource group="Ambience"/></object>)");
    EXPECT_THAT(test.takeErrors(), testing::ElementsAre(HasSubstr("\"Ambience\"")));
}

}  // namespace
}  // namespace platform
