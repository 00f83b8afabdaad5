#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/ease.h"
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

struct Clip {
    std::string name;
    float length = 0;  ///< Seconds.
    float speed = 1;
    bool loop = false;
    std::string next;
    Vec3 motion{0};
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;
};

struct AnimatorParameter {
    std::string name;
    bool trigger = false;
    float value = 0;
};

struct Transition {
    struct Condition {
        enum class Test { Equal, NotEqual, Greater };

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

    // These throw for an unknown name.
    const Clip& clip(std::string_view name) const;
    int parameterIndex(std::string_view name) const;

    std::string file;
    std::vector<std::string> paths;  ///< Of every object that a track keys.
    std::vector<Clip> clips;
    std::vector<AnimatorParameter> parameters;
    std::vector<Transition> transitions;
    const Clip* defaultClip = nullptr;
    float fade = 0;  ///< Seconds.
};

}  // namespace platform
