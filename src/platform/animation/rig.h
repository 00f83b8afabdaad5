#pragma once

#include <optional>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/scene/object.h"

namespace platform {

/// The objects under one animated object that the tracks of a set key.
class Rig {
public:
    Rig(const Object& root, const AnimationSet& set);

    /// Notes the pose from which a cross-fade sets off.
    void beginFade();

    /// Poses the objects as `clip` has them at `time`. Below a `weight` of 1, transforms blend from the noted pose.
    /// Throws for a path that leads nowhere.
    void apply(const Clip& clip, float time, float weight);

    /// Poses the objects as the two clips of `blend` next to `value` have them, mixed, at `phase` (a fraction of
    /// each clip's length). Transforms mix; the clip that weighs more sets the rest. A property that only one of them
    /// keys takes that clip's value.
    void applyBlend(const Blend& blend, float value, float phase, float weight);

private:
    struct Target {
        Ref<Object> object;
        bool found = false;  ///< If it is empty nonetheless, it has been destroyed and is passed over.
        std::optional<Vec3> restPosition;
        std::optional<Vec3> restScale;
        Vec3 fadePosition{0};
        Quat fadeRotation = kNoRotation;
        Vec3 fadeScale{1};
    };

    /// Null for an object that has been destroyed. Throws for a path that leads nowhere.
    Target* targetOf(const Track& track);
    static bool isTransform(const Track& track);
    static void applyTransform(const Track& track, Target& target, glm::vec4 value, float weight);
    static void applyLook(const Track& track, Object& object, glm::vec4 value);

    const Object& root_;
    const AnimationSet& set_;
    std::vector<Target> targets_;
};

}  // namespace platform
