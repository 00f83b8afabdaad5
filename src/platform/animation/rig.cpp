#include "platform/animation/rig.h"

#include "platform/game.h"
#include "platform/render/sprite.h"

namespace platform {
namespace {

using Property = Track::Property;

void setField(const Track& track, const Object& object, std::string_view text) {
    const TypeInfo* type = game().registry().find(track.component);
    for (const Ref<Component>& component : object.getAll<Component>()) {
        if (&component->type() != type) continue;
        if (track.field == "enabled") return component->setEnabled(parseAs<bool>(text));
        if (const TypeInfo::Field* field = type->findField(track.field)) return field->parse(*component, text);
    }
    fail("\"{}\" has no {}.{} to animate", object.path(), track.component, track.field);
}

}  // namespace

Rig::Rig(const Object& root, const AnimationSet& set) : root_(root), set_(set) {
    for (const std::string& path : set.paths) {
        const Ref<Object> object = root.tryChild(path);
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

void Rig::apply(const Clip& clip, float time, float weight) {
    for (const Track& track : clip.tracks) {
        Target& target = targets_[track.target];
        if (!std::exchange(target.found, true)) target.object = root_.child(set_.paths[track.target]);
        if (!target.object) continue;
        if (track.property < Property::Color || track.property == Property::Quaternion) {
            applyTransform(track, target, track.sample(time), weight);
        } else {
            applyLook(track, *target.object, track.sample(time));
        }
    }
}

void Rig::applyTransform(const Track& track, Target& target, glm::vec4 value, float weight) {
    Object& object = *target.object;
    const auto faded = [&](auto from, auto to) { return weight >= 1 ? to : lerp(from, to, weight); };
    switch (track.property) {
        case Property::Offset:
            if (!target.restPosition) target.restPosition = object.localPosition();
            return object.setLocalPosition(faded(target.fadePosition, *target.restPosition + Vec3(value)));
        case Property::Position:
            return object.setLocalPosition(faded(target.fadePosition, Vec3(value)));
        case Property::Stretch:
            if (!target.restScale) target.restScale = object.localScale();
            return object.setLocalScale(faded(target.fadeScale, *target.restScale * Vec3(value)));
        case Property::Scale:
            return object.setLocalScale(faded(target.fadeScale, Vec3(value)));
        case Property::Rotation:
            return object.setLocalRotation(faded(target.fadeRotation, fromEuler(Vec3(value))));
        case Property::Quaternion:
            return object.setLocalRotation(
                faded(target.fadeRotation, glm::normalize(Quat(value.w, value.x, value.y, value.z))));
        default: {
            const int axis = static_cast<int>(track.property) - static_cast<int>(Property::X);
            Vec3 position = object.localPosition();
            position[axis] = faded(target.fadePosition[axis], value.x);
            return object.setLocalPosition(position);
        }
    }
}

void Rig::applyLook(const Track& track, Object& object, glm::vec4 value) {
    switch (track.property) {
        case Property::Color: {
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
            object.get<Sprite>().image = Image::named(track.texts[static_cast<size_t>(value.x)]);
            return;
        case Property::Active:
            return object.setActive(value.x != 0);
        case Property::Visible:
            return object.get<Renderer>().setEnabled(value.x != 0);
        default:
            return setField(track, object, track.texts[static_cast<size_t>(value.x)]);
    }
}

}  // namespace platform
