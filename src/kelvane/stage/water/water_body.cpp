/*
 * Water surfaces, breath bubbles and splashes, each behaviour working on its own. A surface makes
 * a splash where the hero crosses it. A breath bubble repeats a timed cycle in which one bubble
 * object is shown, rises and is hidden again, either by a touch or by the end of the cycle; if the
 * hero touched it, the hero is sent "BubbleBreath". The rest passes the water level to materials
 * and removes finished splashes.
 */
#include "kelvane/stage/water/water_body.h"

#include "kelvane/core/hero/player.h"

namespace kelvane {

void WaterSurface::describe(Type<WaterSurface>& type) {
    type.field("surface", &WaterSurface::surface);
    type.field("waterSplash", &WaterSurface::waterSplash);
}

void WaterSurface::onTriggerEnter3D(Collider3D& other) {
    if (other.object().tag() != "Player" || !waterSplash) return;
    const Vec3 hero = other.object().position();
    // Takes x and z from the hero but the height from the surface, so a fast hero already below it
    // still splashes at the top.
    copyObject(*waterSplash, Vec3(hero.x, object().position().y + kSplashHeight, hero.z));
}

void WaterSurface::onTriggerExit3D(Collider3D& other) {
    if (other.object().tag() != "Player") return;
    Object& hero = other.object();
    hero.setParent({});
    // As a trigger the surface no longer blocks, so the hero can fall back in after having stood
    // on it.
    if (surface) surface->setTrigger(true);
    if (waterSplash) copyObject(*waterSplash, hero.position());
}

void BreathBubble::describe(Type<BreathBubble>& type) {
    type.field("particleStart", &BreathBubble::particleStart);
    type.field("particleEnd", &BreathBubble::particleEnd);
    type.field("waterSplash", &BreathBubble::waterSplash);
    type.field("bubble", &BreathBubble::bubble);
    type.field("duration", &BreathBubble::duration);
    type.field("riseSpeed", &BreathBubble::riseSpeed);
    type.field("radius", &BreathBubble::radius);
}

void BreathBubble::onStart() {
    audioSource = object().tryGet<AudioSource>();
    showBubble(false);
}

void BreathBubble::showBubble(bool shown) {
    // Set before the check for a bubble object, so the flag follows the cycle even when there is
    // nothing to show.
    rising_ = shown;
    if (!bubble) return;
    bubble->setActive(shown);
    if (shown) bubble->setPosition(object().position());
}

void BreathBubble::onUpdate() {
    const float before = time_;
    time_ += deltaTime();
    if (time_ >= duration) {
        // Subtracting keeps the remainder and the rhythm: with a duration of 6, a time of 6.02
        // goes on from 0.02.
        time_ -= duration;
        showBubble(false);
    }
    // True only in the frame that crosses the release time, so the bubble is put back at its
    // source once per cycle.
    if (before <= kReleaseTime && time_ > kReleaseTime) showBubble(true);
    if (time_ > kReleaseTime && time_ < kReleaseTime + kStartWindow && audioSource && !particleStart.name.empty())
        audioSource->playOneShot(particleStart.name);
    if (!rising_ || !bubble) return;

    bubble->setPosition(bubble->position() + kUp * riseSpeed * deltaTime());
    particlePosition = bubble->position();
    if (time_ > duration - kEndWindow && audioSource && !particleEnd.name.empty())
        audioSource->playOneShot(particleEnd.name);
    // Ignoring triggers keeps the water's own trigger volume from bursting the bubble. The first
    // solid collider ends the rise, and the loop stops there so that one bubble bursts only once.
    for (const Ref<Collider3D>& touched : overlapSphere(particlePosition, radius, LayerMask::all(), Triggers::Ignore)) {
        if (!touched) continue;
        burst(*touched);
        break;
    }
}

void BreathBubble::burst(const Collider3D& other) {
    if (audioSource && !particleEnd.name.empty()) audioSource->playOneShot(particleEnd.name);
    showBubble(false);
    // Anything solid pops the bubble, but only the hero gets a splash and a breath from it.
    if (other.object().tag() != "Player") return;
    if (waterSplash) {
        Object& splash = copyObject(*waterSplash, particlePosition);
        if (const Ref<Camera> camera = Camera::tryMain())
            splash.setRotation(lookRotation(camera->object().position() - particlePosition));
    }
    other.object().send("BubbleBreath");
}

void UnderwaterLevel::describe(Type<UnderwaterLevel>& type) {
    type.field("materials", &UnderwaterLevel::materials);
}

void UnderwaterLevel::onUpdate() {
    const float level = object().position().y;
    // Writes to the shared material, so everything drawn with it sees this level. If two such
    // objects name the same material, the last one to update wins.
    for (const std::string& name : materials) Material::shared(name).setFloat("_UnderwaterLevel", level);
}

void WaterSplash::describe(Type<WaterSplash>& type) {
    type.field("lifetime", &WaterSplash::lifetime);
}

void WaterSplash::onStart() {
    object().forEach<Particles>([](Particles& particles) { particles.play(); });
    if (const Ref<AudioSource> sound = object().tryGet<AudioSource>()) sound->play();
    // The lifetime has to outlast the particles and the sound, as both end with the object.
    callLater(lifetime, [this] { object().destroy(); });
}

}  // namespace kelvane
