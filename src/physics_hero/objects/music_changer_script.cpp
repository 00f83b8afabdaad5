/*
 * Two separate scene scripts: one trades an audio source's clip for its own when the hero enters,
 * the other works out a texture offset from the game clock.
 */
#include "physics_hero/objects/music_changer_script.h"

namespace roller {

void MusicChangerScript::describe(Type<MusicChangerScript>& type) {
    type.field("SongToSwapInto", &MusicChangerScript::SongToSwapInto);
    type.field("Source", &MusicChangerScript::Source);
    type.field("ShouldHappenOnlyOnce", &MusicChangerScript::ShouldHappenOnlyOnce);
}

void MusicChangerScript::onTriggerEnter3D(Collider3D& other) {
    if (other.object().tag() != "Player") return;
    if (!Toggle && Source) {
        Toggle = true;
        OriginalTrack = Source->clip();
        Source->setClip(SongToSwapInto);
        Source->play();
        SongToSwapInto = OriginalTrack;
    }
    // A swap has just set Toggle, so this clears it and lets the next entry swap back. With
    // ShouldHappenOnlyOnce it stays set and closes the zone.
    if (!ShouldHappenOnlyOnce) Toggle = !Toggle;
}

void UVScroll::describe(Type<UVScroll>& type) {
    type.field("scrollSpeed", &UVScroll::scrollSpeed);
    type.field("Mat", &UVScroll::Mat);
    type.field("ScrollVector", &UVScroll::ScrollVector);
}

void UVScroll::reset() const {
    if (Mat) Mat->setMainTextureOffset({0, 0});
}

void UVScroll::onUpdate() {
    if (!Mat) return;
    // fmod keeps the sign of the time, so a negative speed gives values such as -30, which become
    // 70 below.
    const float t = std::fmod(gameTime() * scrollSpeed, kWrap);
    Mat->setMainTextureOffset(ScrollVector * (t < 0 ? t + kWrap : t));
}

}  // namespace roller
