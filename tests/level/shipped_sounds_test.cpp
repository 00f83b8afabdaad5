// The clips that the game ships.

#include <numeric>
#include <set>

#include "platform/audio/sound_clip.h"
#include "platform/core/assets.h"
#include "support/whole_game.h"

namespace level {
namespace {

using namespace platform;
using Samples = std::vector<float>;

/// A whole clip, one list a channel, from -1 to 1.
std::vector<Samples> decode(const SoundClip& clip) {
    // Room for one second more than the stated length, so a length that is slightly short cuts
    // nothing off. The count that read returns then trims the buffer to what was really decoded.
    std::vector<std::int16_t> raw(static_cast<size_t>((clip.seconds + 1) * clip.sampleRate) * clip.channels);
    raw.resize(SoundDecoder(clip).read(raw, /*loop=*/false));
    std::vector<Samples> channels(clip.channels);
    // Samples of the channels are interleaved: with two channels, 0, 2, 4 go to the first and 1,
    // 3, 5 to the second. Dividing by 32768 maps the lowest 16-bit value to exactly -1.
    for (size_t i = 0; i < raw.size(); ++i) channels[i % channels.size()].push_back(raw[i] / 32768.0f);
    return channels;
}

float peakOf(std::span<const float> samples) {
    // Needs at least one sample, since the minmax of an empty range is undefined.
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

double strengthOf(std::span<const float> samples) {
    // The root of the mean square. The initial 0.0 makes the sum a double; an integer zero would
    // cut off each partial sum.
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

/// The step from the last sample to the first is no larger than those around it.
void expectSmoothSeam(std::span<const float> loop) {
    constexpr size_t kAround = 32;
    constexpr float kInaudible = 0.002f;
    // Starting from a floor keeps a loop that is silent at both ends from being held to a step of
    // zero. If the largest step nearby is 0.01, the seam may be up to 0.015.
    float usual = kInaudible;
    for (const std::span<const float> side : {loop.first(kAround), loop.last(kAround)}) {
        for (size_t i = 1; i < side.size(); ++i) usual = std::max(usual, std::abs(side[i] - side[i - 1]));
    }
    EXPECT_LE(std::abs(loop.front() - loop.back()), 1.5f * usual);
}

TEST(ShippedSounds, AreDistinctAudibleUnclippedAndSeamless) {
    WholeGame game;
    game.run("boot");
    std::set<std::string> recordings;
    for (const Object* sound : find("Sounds").children()) {
        SCOPED_TRACE(sound->name());
        const auto& source = sound->get<AudioSource>();
        ASSERT_NE(source.clip(), "");
        const auto clip = SoundClip::load(source.clip());
        // The set holds the contents of the files, not their names, so two names for the same
        // bytes count as one recording.
        recordings.insert(readAsset(clip->file));
        // A twentieth of a second, for example 2205 samples at 44100 a second.
        const size_t moment = clip->sampleRate / 20;

        for (const std::span<const float> channel : decode(*clip)) {
            // Must come before the calls of first and last below, which are undefined for a
            // channel shorter than the part they take.
            ASSERT_GT(channel.size(), moment);
            EXPECT_GT(strengthOf(channel) * source.volume(), 0.01);
            EXPECT_LT(peakOf(channel), 0.95f);
            EXPECT_GT(peakOf(channel.first(moment)), 0.01f) << "starts late";
            if (source.loop()) {
                expectSmoothSeam(channel);
            } else {
                EXPECT_LT(peakOf(channel.last(16)), 0.01f) << "is cut off";
            }
            if (contains(sound->name(), "BackgroundMusic")) {
                EXPECT_TRUE(source.loop());
                // Measured against the clip's own strength, so a quiet piece of music is not
                // mistaken for one that ends in silence.
                EXPECT_GT(strengthOf(channel.last(moment)), strengthOf(channel) / 10) << "has a gap before it repeats";
            }
        }
    }
    EXPECT_EQ(recordings.size(), 53);
}

}  // namespace
}  // namespace level
