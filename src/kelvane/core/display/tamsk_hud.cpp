/*
 * Copies rings, lives, seconds, freed animals and red stars into picture slots on each update,
 * then tints the ring digits. Lives and animals come from the save data and read zero without a
 * game manager.
 */
#include "kelvane/core/display/tamsk_hud.h"

#include "kelvane/core/display/timer.h"
#include "kelvane/core/game_manager.h"

namespace kelvane {
namespace {

constexpr float kFlush = 0.6f;  ///< Half-period of the zero-ring flush, seconds.

// The null result must be tested before use, as onUpdate does for each value it reads.
const SaveData* saved() {
    return GameManager::instance ? &GameManager::instance->saveData : nullptr;
}

}  // namespace

void TamskHud::describe(Type<TamskHud>& type) {
    type.field("digits", &TamskHud::digits);
    type.field("rings", &TamskHud::rings);
    type.field("lives", &TamskHud::lives);
    type.field("seconds", &TamskHud::seconds);
    type.field("animals", &TamskHud::animals);
    type.field("redStarSlots", &TamskHud::redStarSlots);
    type.field("grayStar", &TamskHud::grayStar);
    type.field("redStar", &TamskHud::redStar);
}

void TamskHud::onUpdate() {
    const int held = HudCommon::rings();
    const SaveData* data = saved();
    Counter(padded(held, 3), digits, rings);
    Counter(padded(data ? data->lives : 0, 2), digits, lives);
    Counter(padded(Timer::secondsRound3Digits, 3), digits, seconds);
    Counter(padded(data ? data->animalsFree : 0, 4), digits, animals);
    RedStars(HudCommon::redStars(), redStarSlots, grayStar, redStar);
    // Follows game time rather than the moment the rings ran out, so the flush may begin partway
    // through its wave. At 0.3 s into the wave c is 0.3 and the tint (1, 0.7, 0.7).
    const float c = held == 0 ? clamp01(pingPong(gameTime(), kFlush)) : 0;
    for (const Ref<Sprite>& image : rings) {
        // Empty slots are passed over.
        if (image) image->color = Color(1, 1 - c, 1 - c, 1);
    }
}

}  // namespace kelvane
