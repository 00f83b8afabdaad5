#pragma once

#include <string_view>

#include "kelvane/core/hero/kelvane_object.h"

namespace kelvane {

/// What the stage objects that throw or carry the hero share.
namespace HandOff {

/// A dead hero stays dead: no launcher, cannon or ride takes it over or pushes it.
inline bool isDead(const Player& hero) {
    return hero.stateMachine.currentStateName() == "StateDie";
}

/// The hero behind a collider tagged "Player", if it is a live one.
inline Ref<Player> liveHero(const Collider3D& other) {
    if (other.object().tag() != "Player") return {};
    const Ref<Player> hero = other.object().tryGet<Player>();
    if (!hero || isDead(*hero)) return {};
    return hero;
}

/// Gives the hero back to one of its own states (the form's override, if any), telling `holder` that its state ends.
inline bool giveBack(KelvaneObject& holder, std::string_view state) {
    Player& hero = *holder.player;
    return hero.stateMachine.ChangeState(hero.state(state), holder.object());
}

/// Makes the hero a free body again, with its weight, after a ride that held it.
inline void freeBody(Body3D& body) {
    body.setKinematic(false);
    body.useGravity = true;
}

/// A clip played once on a source; either may be missing.
inline void playOnce(const Ref<AudioSource>& source, const SoundName& clip) {
    if (source && !clip.name.empty()) source->playOneShot(clip.name);
}

/// Plays `intro` once and the source's own clip, looping as set, as soon as the intro is over.
inline void playAfter(const Ref<AudioSource>& source, const SoundName& intro) {
    if (!source) return;
    playOnce(source, intro);
    source->playDelayed(intro.name.empty() ? 0 : service<Mixer>().clipLength(intro.name));
}

/// Turns the hero to face along `direction`, with world up as up; a zero direction gives no rotation.
inline void face(Object& hero, Vec3 direction) {
    hero.setRotation(lookRotation(normalized(direction)));
}

}  // namespace HandOff

}  // namespace kelvane
