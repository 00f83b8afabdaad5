/*
 * Hurts the hero through its sound control in a stage of its own, once with pain voices and once
 * without, and checks which source plays what. The ring loss and the voice have a source each,
 * while the moves share another.
 */
#include <gmock/gmock.h>

#include "hero_stage.h"
#include "physics_hero/feedback/zandor_sounds_control.h"

using namespace platform;
using namespace roller;

namespace {

TEST(HeroSounds, AHurtCriesOutOnlyWithVoicesAndMovesCutEachOther) {
    for (const bool voiced : {true, false}) {
        isolated([&] {
            HeroStage stage;
            stage.frames();
            ZandorSoundsControl& sounds = HeroStage::hero().get<ZandorSoundsControl>();
            if (!voiced) sounds.PainVoiceClips.clear();
            sounds.RingLossSound();
            EXPECT_EQ(sounds.Source3->clip(), sounds.RingLoss);
            EXPECT_TRUE(sounds.Source3->isPlaying());
            EXPECT_EQ(sounds.Source4->isPlaying(), voiced);
            if (voiced) {
                EXPECT_THAT(sounds.Source4->clip(), testing::HasSubstr("pain_"));
            }

            sounds.ChargeDashSound();
            // No frame runs between the two moves, so the later call must have replaced the clip
            // at once.
            sounds.AirDashSound();
            EXPECT_EQ(sounds.Source2->clip(), sounds.AirDash) << "one source for every move";
            EXPECT_TRUE(sounds.Source3->isPlaying()) << "the hurt goes on";
        });
    }
}

}  // namespace
