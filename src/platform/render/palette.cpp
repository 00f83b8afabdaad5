/*
 * Tracks the enabled palettes in order, so that the latest is current and, when it is disabled,
 * the one enabled before it takes over again.
 */
#include "platform/render/palette.h"

namespace platform {
namespace {

std::vector<const Palette*> palettes;  ///< Live, oldest first.

}  // namespace

void Palette::describe(Type<Palette>& type) {
    type.field("tint", &Palette::tint);
    type.field("sun", &Palette::sun);
    type.field("fogColor", &Palette::fogColor);
    type.field("fogStart", &Palette::fogStart);
    type.field("fogEnd", &Palette::fogEnd);
}

const Palette* Palette::current() {
    return palettes.empty() ? nullptr : palettes.back();
}

void Palette::onEnable() {
    palettes.push_back(this);
}

void Palette::onDisable() {
    // The palette may stand anywhere in the list.
    std::erase(palettes, this);
}

}  // namespace platform
