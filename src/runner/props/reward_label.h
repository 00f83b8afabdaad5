#pragma once

#include "level/texts/text_effects.h"
#include "runner/common.h"

namespace runner {

/// Lets "+N" float up from a "+3CoinsHolder" (the prefab runner/effects/reward).
inline void showReward(const Object& holder, int coins) {
    for (const std::string_view label : {"+3Coins", "+3Coins/+3CoinsShadow"}) {
        setText(holder.child(label), fmt::format("+{}", coins));
    }
    holder.get<Animator>().play("FadeOutCoins");
}

}  // namespace runner
