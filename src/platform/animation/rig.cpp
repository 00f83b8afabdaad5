/*
 * Writes sampled track values into the scene. A track names its object by an index into the set's
 * paths, and `targets_` runs parallel to these, so one entry serves all the tracks of an object.
 * Transform tracks go through `applyTransform`, which can fade from the pose that `beginFade`
 * noted; the others go through `applyLook` and take effect at once, whatever the weight.
 * `applyBlend` mixes two clips first and relies on the partner lists of `Blend::pairTracks`.
 */
#include "platform/animation/rig.h"

#include "platform/game.h"
#include "platform/render/sprite.h"

namespace platform {
namespace {

using Property = Track::Property;

void setField(const Track& track, const Object& object, std::string_view text) {
    const TypeInfo* type = game().registry().find(track.component);
    for (const Ref<Component>& component : object.getAll<Component>()) {
        // Compares exact types, so a component of a derived type does not match. A null `type`
        // would match none and is therefore not dereferenced.
        if (&component->type() != type) continue;
        // Tested ahead of the fields, as it goes through `setEnabled` instead of a field's parser.
        if (track.field == "enabled") return component->setEnabled(parseAs<bool>(text));
        if (const TypeInfo::Field* field = type->findField(track.field)) return field->parse(*component, text);
    }
    fail("\"{}\" has no {}.{} to animate", object.path(), track.component, track.field);
}

}  // namespace

Rig::Rig(const Object& root, const AnimationSet& set) : root_(root), set_(set) {
    for (const std::string& path : set.paths) {
        const Ref<Object> object = root.tryChild(path);
        // A missing object is no error yet: `targetOf` looks again when a track first needs it, by
        // which time it may exist.
        targets_.push_back({.object = object, .found = static_cast<bool>(object)});
    }
}

void Rig::beginFade() {
    for (Target& target : targets_) {
        if (!target.object) continue;
        target.fadePosition = target.object->localPosition();
        target.fadeRotation = target.object->localRotation();
        target.fadeScale = target.object->localScale();
    }
}

Rig::Target* Rig::targetOf(const Track& track) {
    Target& target = targets_[track.target];
    // `found` is set before the look-up, so a path that throws does so once and is passed over
    // from then on.
    if (!std::exchange(target.found, true)) target.object = root_.child(set_.paths[track.target]);
    return target.object ? &target : nullptr;
}

bool Rig::isTransform(const Track& track) {
    // Depends on the order of the enum: a new transform property belongs before `Color`, or has to
    // be named here as `Quaternion` is.
    return track.property < Property::Color || track.property == Property::Quaternion;
}

void Rig::apply(const Clip& clip, float time, float weight) {
    for (const Track& track : clip.tracks) {
        Target* target = targetOf(track);
        if (!target) continue;
        if (isTransform(track)) {
            applyTransform(track, *target, track.sample(time), weight);
        } else {
            applyLook(track, *target->object, track.sample(time));
        }
    }
}

void Rig::applyBlend(const Blend& blend, float value, float phase, float weight) {
    const Blend::Segment part = blend.segment(value);
    const BlendMotion& lower = blend.motions[part.motion];
    // Also keeps the index of the next motion in range, as the last motion comes with a share of
    // 0.
    if (part.share <= 0) return apply(*lower.clip, phase * lower.clip->length, weight);
    const Clip& upper = *blend.motions[part.motion + 1].clip;
    // One phase keeps the clips in step: at 0.5, clips of 1 s and 0.6 s are sampled at 0.5 s and
    // 0.3 s.
    const float lowerTime = phase * lower.clip->length;
    const float upperTime = phase * upper.length;
    const bool upperLeads = part.share > 0.5f;

    for (size_t i = 0; i < lower.clip->tracks.size(); ++i) {
        const Track& track = lower.clip->tracks[i];
        Target* target = targetOf(track);
        if (!target) continue;
        glm::vec4 sampled = track.sample(lowerTime);
        if (!isTransform(track)) {
            // Where the upper clip leads and has a partner, the last loop sets this look instead.
            if (!upperLeads || lower.partners[i] < 0) applyLook(track, *target->object, sampled);
            continue;
        }
        if (lower.partners[i] >= 0) {
            glm::vec4 other = upper.tracks[lower.partners[i]].sample(upperTime);
            // A quaternion and its negative are the same rotation. Flipping one makes the mix take
            // the shorter way round and keeps opposite values from cancelling out.
            if (track.property == Property::Quaternion && glm::dot(sampled, other) < 0) other = -other;
            // Values of 2 and 6 at a share of 0.25 give 3.
            sampled += (other - sampled) * part.share;
        }
        applyTransform(track, *target, sampled, weight);
    }
    // Tracks that the upper clip alone keys apply in full, however small its share.
    for (const int i : lower.unpartnered) {
        const Track& track = upper.tracks[i];
        Target* target = targetOf(track);
        if (!target) continue;
        if (isTransform(track)) {
            applyTransform(track, *target, track.sample(upperTime), weight);
        } else {
            applyLook(track, *target->object, track.sample(upperTime));
        }
    }
    if (!upperLeads) return;
    // The looks skipped in the first loop, now with the upper clip's values.
    for (size_t i = 0; i < lower.clip->tracks.size(); ++i) {
        const int partner = lower.partners[i];
        if (partner < 0 || isTransform(upper.tracks[partner])) continue;
        if (Target* target = targetOf(upper.tracks[partner])) {
            applyLook(upper.tracks[partner], *target->object, upper.tracks[partner].sample(upperTime));
        }
    }
}

void Rig::applyTransform(const Track& track, Target& target, glm::vec4 value, float weight) {
    Object& object = *target.object;
    // From 0 to 10, a weight of 0.25 gives 2.5. A full weight returns the goal itself, so the
    // noted pose does not matter then.
    const auto faded = [&](auto from, auto to) { return weight >= 1 ? to : lerp(from, to, weight); };
    switch (track.property) {
        case Property::Offset:
            // Noted once, before the first offset moves the object. Read anew each time, offsets
            // would pile up: from 5, an offset of 2 has to give 7 on every frame, not 7, 9, 11.
            if (!target.restPosition) target.restPosition = object.localPosition();
            return object.setLocalPosition(faded(target.fadePosition, *target.restPosition + Vec3(value)));
        case Property::Position:
            return object.setLocalPosition(faded(target.fadePosition, Vec3(value)));
        case Property::Stretch:
            // Kept for the same reason: the factor applies to the original scale, not to one
            // already stretched.
            if (!target.restScale) target.restScale = object.localScale();
            return object.setLocalScale(faded(target.fadeScale, *target.restScale * Vec3(value)));
        case Property::Scale:
            return object.setLocalScale(faded(target.fadeScale, Vec3(value)));
        case Property::Rotation:
            return object.setLocalRotation(faded(target.fadeRotation, fromEuler(Vec3(value))));
        case Property::Quaternion:
            // The constructor takes w first, while the track holds it last. Sampling and mixing
            // work by component and change the length, hence the normalising.
            return object.setLocalRotation(
                faded(target.fadeRotation, glm::normalize(Quat(value.w, value.x, value.y, value.z))));
        default: {
            // X, Y and Z follow one another in the enum, which gives 0, 1 and 2. Other properties
            // must not get here.
            const int axis = static_cast<int>(track.property) - static_cast<int>(Property::X);
            // Read afresh, so that tracks for different axes of one object add up and an axis
            // without a track keeps its value.
            Vec3 position = object.localPosition();
            position[axis] = faded(target.fadePosition[axis], value.x);
            return object.setLocalPosition(position);
        }
    }
}

void Rig::applyLook(const Track& track, Object& object, glm::vec4 value) {
    switch (track.property) {
        case Property::Color: {
            // A `Tint` takes precedence; the renderer's own color is set just where there is none.
            const Ref<Tint> tint = object.tryGet<Tint>();
            (tint ? tint->color : object.get<Renderer>().color) = {value.r, value.g, value.b, value.a};
            return;
        }
        case Property::Alpha: {
            const Ref<Tint> tint = object.tryGet<Tint>();
            (tint ? tint->alpha : object.get<Renderer>().color.a) = clamp01(value.x);
            return;
        }
        case Property::Image:
            // The cast cuts off the fraction: 0.6 of the way from text 1 to text 2 gives 1.6 and
            // still shows text 1.
            object.get<Sprite>().image = Image::named(track.texts[static_cast<size_t>(value.x)]);
            return;
        case Property::Active:
            // Anything but 0 counts as on, so a linear step from 1 to 0 keeps the object active
            // until its last key.
            return object.setActive(value.x != 0);
        case Property::Visible:
            return object.get<Renderer>().setEnabled(value.x != 0);
        default:
            return setField(track, object, track.texts[static_cast<size_t>(value.x)]);
    }
}

}  // namespace platform
