#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/animation/ease.h"
#include "platform/core/strings.h"
#include "platform/math/math.h"

namespace platform {

/// The keys of one property of one object.
struct Track {
    enum class Property {
        Position,
        Rotation,  ///< Euler angles, so that a step can turn more than half a circle.
        Scale,
        X,
        Y,
        Z,
        Offset,
        Stretch,
        Color,
        Alpha,
        Image,
        Active,
        Visible,
        Field,
        Quaternion,  ///< A model's rotation keys.
    };

    struct Keyframe {
        float time = 0;
        glm::vec4 value{0};        ///< For an image or a field, x is an index into `texts`.
        Ease ease = Ease::Linear;  ///< Of the step that leads here.
    };

    glm::vec4 sample(float time) const;

    Property property = Property::Position;
    int target = 0;  ///< An index into the set's `paths`.
    std::vector<Keyframe> keys;
    std::vector<std::string> texts;
    std::string component;  ///< Of a field track.
    std::string field;
};

struct ClipEvent {
    float time = 0;
    std::string operation;
    std::string argument;
    std::string target;
};

struct Clip;

/// One clip of a blend and the parameter value at which it plays alone.
struct BlendMotion {
    const Clip* clip = nullptr;
    float at = 0;
    /// For each track of `clip`, the track of the next motion's clip that keys the same property of the same object,
    /// or -1.
    std::vector<int> partners;
    std::vector<int> unpartnered;  ///< The tracks of the next motion's clip that have no partner here.
};

/// Mixes the clips next to a float parameter's value: a run at the speeds in between, say. Each plays through in
/// step with the others, at the same fraction of its length.
struct Blend {
    struct Segment {
        int motion = 0;   ///< The lower of the two clips mixed.
        float share = 0;  ///< Of the next clip, from 0 to 1; 0 at either end of the list.
    };

    /// Clamped to the first and the last motion.
    Segment segment(float value) const;
    /// The clip that weighs more at `value`.
    const Clip& heaviest(float value) const;
    /// Fills the motions' partners, once the motions stand.
    void pairTracks();

    int parameter = -1;
    std::vector<BlendMotion> motions;  ///< By rising `at`.
};

struct Clip {
    std::string name;
    float length = 0;  ///< Seconds.
    float speed = 1;
    bool loop = false;
    std::string next;
    Vec3 motion{0};
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;
    Blend blend;  ///< Has motions only for a blend, whose own length is 1: it runs in fractions of its clips' lengths.

    bool isBlend() const { return !blend.motions.empty(); }
};

struct AnimatorParameter {
    std::string name;
    bool trigger = false;
    float value = 0;
};

struct Transition {
    struct Condition {
        enum class Test { Equal, NotEqual, Greater, Less };

        bool holds(float actual) const;

        int parameter = 0;
        Test test = Test::NotEqual;
        float value = 0;
    };

    std::vector<const Clip*> from;  ///< Empty for every state but `to`.
    const Clip* to = nullptr;
    std::vector<Condition> conditions;
    float after = 0;  ///< Normalised time.
    float fade = 0;   ///< Seconds.
};

/// One animation file.
struct AnimationSet {
    /// Throws an error that names file and line when the file is malformed.
    explicit AnimationSet(std::string_view name);
    AnimationSet(const AnimationSet&) = delete;

    /// Throws for an unknown name.
    const Clip& clip(std::string_view name) const;
    /// Throws for an unknown name.
    int parameterIndex(std::string_view name) const;
    /// -1 for an unknown name, which is logged once.
    int findParameter(std::string_view name) const;

    std::string file;
    std::vector<std::string> paths;  ///< Of every object that a track keys.
    std::vector<Clip> clips;
    std::vector<AnimatorParameter> parameters;
    std::vector<Transition> transitions;
    const Clip* defaultClip = nullptr;
    float fade = 0;  ///< Seconds.

private:
    mutable std::unordered_set<std::string, StringHash, std::equal_to<>> unknownParameters_;
};

}  // namespace platform
