#pragma once

#include "level/common.h"

namespace level {

inline constexpr int kNoItem = -1;

/// What the monkey wears. Items are indices into the shop's lists.
struct Outfit {
    int hat = kNoItem;
    int shirt = kNoItem;
    int backItem = kNoItem;
    Color shirtColor = kWhite;
    bool ears = true;
    bool hair = true;
};

/// Makes a monkey model show that outfit and nothing else.
void wear(const Object& model, const Outfit& outfit);

/// The same with the progress store's outfit.
void wearStoredOutfit(const Object& model);

/// The piece of the model that is that back item.
Object& backItemOf(const Object& model, int index);

}  // namespace level
