/*
 * Turns an animation file into the clips, blends, parameters and transitions of an AnimationSet.
 * The set's constructor runs the reader, which takes the root's settings first, because clips look
 * up their takes in the model and transitions fall back to the file's fade. One pass over the
 * entries, with includes expanded in place, fills the lists, and a second resolves names into
 * pointers at the finished clips. Written tracks and those of a model's take end in the same form,
 * with their targets as indices into one shared list of paths.
 */
#include <algorithm>
#include <set>

#include "platform/animation/clip.h"
#include "platform/render/image.h"
#include "platform/render/model.h"
#include "platform/scene/fields.h"
#include "platform/scene/markup.h"

namespace platform {
namespace {

using Property = Track::Property;

std::string fileOf(std::string_view name) {
    return fmt::format("animations/{}.xml", name);
}

// The fallback stands in only for an absent attribute; text that is present is parsed, whatever it
// holds.
template <class Value>
Value optional(const Markup& element, std::string_view attribute, Value fallback) {
    const std::optional<std::string> text = element.find(attribute);
    return text ? parseAs<Value>(*text) : fallback;
}

// Packs every kind of value into one vector. Vectors leave w at 0, single numbers and switches
// fill all four components, and texts are stored in the track while the key holds their index: the
// third image of a track gets the value 2.
glm::vec4 parseKeyValue(std::string_view text, Track& track) {
    switch (track.property) {
        case Property::Position:
        case Property::Offset:
            return {parseAs<Vec3>(text), 0};
        case Property::Rotation:
            return {parseEuler(text), 0};
        case Property::Scale:
        case Property::Stretch:
            return {parseScale(text), 0};
        case Property::Color: {
            const auto color = parseAs<Color>(text);
            return {color.r, color.g, color.b, color.a};
        }
        case Property::Active:
        case Property::Visible:
            return glm::vec4(parseAs<bool>(text) ? 1.0f : 0.0f);
        case Property::Image:
            Image::named(text);  // A missing image is an error now, not in the middle of the clip.
            [[fallthrough]];
        case Property::Field:
            track.texts.emplace_back(text);
            return glm::vec4(static_cast<float>(track.texts.size() - 1));
        default:
            return glm::vec4(parseAs<float>(text));
    }
}

class AnimationReader {
public:
    explicit AnimationReader(AnimationSet& set) : set_(set) {}

    void read() {
        const XmlElement document = loadXml(set_.file);
        Scope scope(set_.file);
        // The root's attributes are settings, and also the parameters of a file that others include.
        for (const auto& [name, text] : document.attributes) scope.set(name, scope.substitute(text));
        const Markup root(document, scope);
        if (const auto model = root.find("model")) model_ = Model::named(*model);
        if (const auto path = root.find("modelPath")) modelPrefix_ = *path + '/';
        set_.fade = optional(root, "fade", 0.0f);

        // Transitions point at clips, so they are read once the list stands.
        forEachEntry(root, [&](const Markup& entry) {
            if (entry.name() == "clip") {
                readClip(entry);
            } else if (entry.name() == "blend") {
                readBlend(entry);
            } else if (entry.name() == "parameter") {
                readParameter(entry);
            } else if (entry.name() != "transition") {
                fail("<{}> does not belong in an animation file", entry.name());
            }
        });
        // Growing the list of clips could move them, so pointers into it are taken only from here
        // on. No clip may be added after this pass begins.
        forEachEntry(root, [&](const Markup& entry) {
            if (entry.name() == "transition") readTransition(entry);
            if (entry.name() == "blend") readMotions(entry);
            // The lookup serves only as a check: a misspelt successor is reported while the file
            // loads, not when the clip ends.
            if (const auto next = entry.find("next")) set_.clip(*next);
        });
        if (const auto name = root.find("default")) set_.defaultClip = &set_.clip(*name);
    }

private:
    // Visits the children in order, putting the entries of an included file in the place of its
    // include, to any depth. The included document and its scope last only for the visit, so a
    // visitor has to copy whatever it keeps.
    static void forEachEntry(const Markup& parent, const Markup::Visitor& visit) {
        parent.forEachChild([&](const Markup& entry) {
            if (entry.name() != "include") return visit(entry);
            const std::string file = fileOf(entry["file"]);
            const XmlElement document = loadXml(file);
            Scope scope = entry.enter(document, file, std::array<std::string_view, 1>{"file"});
            forEachEntry(Markup(document, scope), visit);
        });
    }

    /// The model's own events have no target: they go to the animator's object, which need not listen for them.
    static bool isModelEvent(const ClipEvent& event) { return event.target.empty(); }

    void readClip(const Markup& element) {
        element.allowOnly({"name", "length", "speed", "loop", "next", "take", "motion", "modelEvents"});
        Clip clip{.name = element["name"],
                  .speed = optional(element, "speed", 1.0f),
                  .next = element.find("next").value_or(""),
                  .motion = optional(element, "motion", Vec3(0))};
        // Blends share this list, so a clip and a blend cannot have the same name either.
        if (std::ranges::count(set_.clips, clip.name, &Clip::name) > 0)
            fail("a second clip is named \"{}\"", clip.name);
        if (const auto take = element.find("take")) addTake(clip, *take);
        forEachEntry(element, [&](const Markup& part) {
            if (part.name() == "event") {
                part.allowOnly({"time", "call", "argument", "target"});
                // A written event without a target gets ".", which keeps it apart from the model's
                // events, whose target is empty.
                clip.events.push_back({parseAs<float>(part["time"]), part["call"], part.find("argument").value_or(""),
                                       part.find("target").value_or(".")});
                clip.length = std::max(clip.length, clip.events.back().time);
            } else {
                clip.tracks.push_back(readTrack(part));
                clip.length = std::max(clip.length, clip.tracks.back().keys.back().time);
            }
        });
        // A clip that lists events of its own overrides those that its model's clip carries, and so does one that
        // turns them off.
        if (!optional(element, "modelEvents", true) ||
            std::ranges::any_of(clip.events, [](const ClipEvent& event) { return !isModelEvent(event); })) {
            std::erase_if(clip.events, isModelEvent);
        }
        // The stable sort leaves events of the same time in the order in which they were listed.
        std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
        // A written length wins over the measured one, even when it is shorter. With the last key
        // at 0.8 and an event at 1.2 the clip lasts 1.2, but a length of 1 makes it last 1. A
        // negative length becomes 0.
        clip.length = std::max(optional(element, "length", clip.length), 0.0f);
        // A clip of length 0 is a still pose with nothing to repeat, so its loop setting is
        // ignored.
        clip.loop = optional(element, "loop", false) && clip.length > 0;
        set_.clips.push_back(std::move(clip));
    }

    /// The motions point at clips and the parameter may come later, so only the state itself is read here.
    void readBlend(const Markup& element) {
        element.allowOnly({"name", "by", "speed", "loop", "next"});
        // The length is 1 because a blend's time is a fraction; the animator divides its steps by
        // the mixed length of the clips.
        Clip blend{.name = element["name"],
                   .length = 1,
                   .speed = optional(element, "speed", 1.0f),
                   .loop = optional(element, "loop", false),
                   .next = element.find("next").value_or("")};
        if (std::ranges::count(set_.clips, blend.name, &Clip::name) > 0)
            fail("a second clip is named \"{}\"", blend.name);
        set_.clips.push_back(std::move(blend));
    }

    void readMotions(const Markup& element) {
        // The lookup is used for its position in the list, through which the blend can be changed
        // in place.
        Blend& blend = set_.clips[&set_.clip(element["name"]) - set_.clips.data()].blend;
        blend.parameter = set_.parameterIndex(element["by"]);
        forEachEntry(element, [&](const Markup& part) {
            if (part.name() != "motion") fail("<{}> does not belong in a blend", part.name());
            part.allowOnly({"clip", "at"});
            const Clip& clip = set_.clip(part["clip"]);
            if (clip.isBlend()) fail("a blend cannot hold the blend \"{}\"", clip.name);
            const auto at = parseAs<float>(part["at"]);
            // Positions must rise strictly, since two motions at the same value would leave no
            // span to mix across.
            if (!blend.motions.empty() && at <= blend.motions.back().at) fail("the motion at {} is out of order", at);
            blend.motions.push_back({&clip, at});
        });
        if (blend.motions.empty()) fail("a blend needs a motion");
        blend.pairTracks();
    }

    Track readTrack(const Markup& element) {
        Track track;
        // The index of the chosen name becomes the property, so this list must keep the order of
        // the enumerators. Quaternion has no name here; it arises only from a model's tracks.
        track.property = static_cast<Property>(
            parseChoice(element.name(), {"position", "rotation", "scale", "x", "y", "z", "offset", "stretch", "color",
                                         "alpha", "image", "active", "visible", "field"}));
        element.allowOnly({"path", "keys", "ease", "component", "name"});
        track.target = targetOf(element.find("path").value_or("."));
        if (track.property == Property::Field) {
            track.component = element["component"];
            track.field = element["name"];
        }
        const std::optional<Ease> trackEase = easeNamed(element.find("ease").value_or("smooth"));
        if (!trackEase) fail("there is no ease \"{}\"", element["ease"]);

        // The pieces of the split are views into this string, so it has to outlive the loop.
        const std::string keys = element["keys"];
        for (const std::string_view key : splitList(keys, ';')) {
            // Empty pieces are skipped, which allows a semicolon after the last key.
            if (!key.empty()) readKey(key, *trackEase, track);
        }
        // The clip's length is taken from the last key of each written track, so an empty track
        // must not get through.
        if (track.keys.empty()) fail("a track needs a key");
        return track;
    }

    static void readKey(std::string_view key, Ease ease, Track& track) {
        const size_t colon = key.find(':');
        if (colon == std::string_view::npos) fail("the key \"{}\" should read \"time: value\"", key);
        const auto time = parseAs<float>(key.substr(0, colon));
        // Equal times are allowed, so two keys at one time can make a value jump.
        if (!track.keys.empty() && time < track.keys.back().time) fail("the key \"{}\" is out of order", key);

        std::string_view value = trim(key.substr(colon + 1));
        // A value may end in an ease of its own: "0.5: 1 2 0 smooth" gives the time 0.5, the value
        // "1 2 0" and the ease smooth. Without a space rfind returns npos, which wraps to 0 when 1
        // is added, so the whole value is tested as an ease and, if it names none, is kept.
        const size_t lastWord = value.rfind(' ') + 1;
        // From Image onwards the values are texts or switches, which cannot be mixed, so they
        // step. Their last word is not tested either, so a text that ends in the name of an ease
        // stays whole. This relies on the order of the enumerators.
        if (track.property >= Property::Image) {
            ease = Ease::Step;
        } else if (const std::optional<Ease> own = easeNamed(value.substr(lastWord))) {
            ease = *own;
            value = trim(value.substr(0, lastWord));
        }
        track.keys.push_back({time, parseKeyValue(value, track), ease});
    }

    void addTake(Clip& clip, std::string_view name) {
        const ModelClip* take = model_ ? model_->findClip(name) : nullptr;
        if (!take) fail("the model has no clip \"{}\"", name);
        clip.length = take->length;
        for (const ModelClip::Event& event : take->events) {
            clip.events.push_back({.time = event.time, .operation = event.name, .argument = "", .target = ""});
        }

        // The views in this set point at paths that the model owns, which outlive it.
        std::set<std::pair<std::string_view, ModelTrack::Property>> keyed;
        for (const ModelTrack& source : take->tracks) {
            keyed.emplace(source.path, source.property);
            clip.tracks.push_back(convert(source));
        }
        // What only other takes move returns to rest, or it would keep the pose of whichever played before.
        for (const ModelTrack* source : everyChannel()) {
            if (!keyed.contains({source->path, source->property})) clip.tracks.push_back(convert(atRest(*source)));
        }
    }

    /// The first track of the model's takes that keys each node's property, in the order of the takes.
    const std::vector<const ModelTrack*>& everyChannel() {
        // Collected once for all the clips that use a take. The caller has already made sure that
        // there is a model, and the pointers stay valid because the reader holds it.
        if (!channels_.empty()) return channels_;
        std::set<std::pair<std::string_view, ModelTrack::Property>> seen;
        for (const ModelClip& clip : model_->clips) {
            for (const ModelTrack& track : clip.tracks) {
                if (seen.emplace(track.path, track.property).second) channels_.push_back(&track);
            }
        }
        return channels_;
    }

    ModelTrack atRest(const ModelTrack& moving) const {
        // A node's path is built by walking up its parents, so a node "hand" under "arm" gives
        // "arm/hand". The search relies on each track's path naming a node of the model.
        const ModelNode& node = *std::ranges::find(model_->nodes, moving.path, [&](const ModelNode& candidate) {
            std::string path = candidate.name;
            for (int i = candidate.parent; i >= 0; i = model_->nodes[i].parent)
                path = model_->nodes[i].name + '/' + path;
            return path;
        });
        const Quat turn = node.rotation;
        // The order is that of ModelTrack's properties: position, rotation, scale. The list of
        // properties in convert depends on the same order.
        const glm::vec4 values[] = {{node.position, 0}, {turn.x, turn.y, turn.z, turn.w}, {node.scale, 0}};
        return {moving.path, moving.property, false, {0}, {values[static_cast<int>(moving.property)]}};
    }

    Track convert(const ModelTrack& source) {
        constexpr Property kProperties[] = {Property::Position, Property::Quaternion, Property::Scale};
        Track track{.property = kProperties[static_cast<int>(source.property)],
                    .target = targetOf(modelPrefix_ + source.path)};
        for (size_t i = 0; i < source.times.size(); ++i) {
            glm::vec4 value = source.values[i];
            // A quaternion and its negative are the same rotation, but mixing towards the one with
            // a negative dot product takes the long way round. After (0, 0, 0, 1) the key (0, 0,
            // -0.6, -0.8) has the dot product -0.8 and is stored as (0, 0, 0.6, 0.8). The
            // comparison is with the key as stored, so a flip carries on to those that follow.
            const bool turnsTheLongWay =
                track.property == Property::Quaternion && i > 0 && glm::dot(value, track.keys.back().value) < 0;
            if (turnsTheLongWay) value = -value;
            track.keys.push_back({source.times[i], value, source.stepped ? Ease::Step : Ease::Linear});
        }
        return track;
    }

    int targetOf(const std::string& path) {
        // A new path gets the next free index and a known one keeps its own, so tracks of
        // different clips that move the same object agree on its number.
        const auto [known, isNew] = targets_.try_emplace(path, static_cast<int>(set_.paths.size()));
        if (isNew) set_.paths.push_back(path);
        return known->second;
    }

    void readParameter(const Markup& element) {
        element.allowOnly({"name", "type", "value"});
        const std::string type = element["type"];
        // Called only to reject an unknown type; the choice itself is not needed.
        parseChoice(type, {"bool", "int", "float", "trigger"});
        const float value = type == "bool" ? optional(element, "value", false) : optional(element, "value", 0.0f);
        set_.parameters.push_back({element["name"], type == "trigger", value});
    }

    void readTransition(const Markup& element) {
        element.allowOnly({"from", "to", "when", "after", "fade"});
        Transition transition{.to = &set_.clip(element["to"]),
                              .after = optional(element, "after", 0.0f),
                              .fade = optional(element, "fade", set_.fade)};
        const std::string from = element["from"];
        const std::string when = element.find("when").value_or("");
        for (const std::string_view state : splitList(from)) {
            // A star adds nothing, and the animator takes an empty list to mean any state but the
            // transition's own destination.
            if (state != "*") transition.from.push_back(&set_.clip(state));
        }
        for (const std::string_view condition : splitList(when)) {
            transition.conditions.push_back(parseCondition(condition));
        }
        set_.transitions.push_back(std::move(transition));
    }

    Transition::Condition parseCondition(std::string_view text) const {
        using Test = Transition::Condition::Test;
        // A bare name holds when the parameter is not 0, and a leading "!" when it is 0. In
        // "speed>0.5" the sign is at index 5, which gives the parameter "speed", the test Greater
        // and the value 0.5.
        if (text.starts_with('!')) return {set_.parameterIndex(trim(text.substr(1))), Test::Equal, 0};
        const size_t sign = text.find_first_of("<>=");
        const int parameter = set_.parameterIndex(trim(text.substr(0, sign)));
        if (sign == std::string_view::npos) return {parameter, Test::NotEqual, 0};
        const Test test = text[sign] == '>' ? Test::Greater : text[sign] == '<' ? Test::Less : Test::Equal;
        return {parameter, test, parseAs<float>(trim(text.substr(sign + 1)))};
    }

    AnimationSet& set_;
    std::shared_ptr<const Model> model_;
    // Empty, or ending in a slash, so that it can be put straight before a node's path.
    std::string modelPrefix_;
    std::vector<const ModelTrack*> channels_;  ///< See `everyChannel`.
    StringMap<int> targets_;                   ///< Of each of `set_.paths`.
};

}  // namespace

// The file's name must be set before the reader starts, as it loads from it.
AnimationSet::AnimationSet(std::string_view name) : file(fileOf(name)) {
    AnimationReader(*this).read();
}

}  // namespace platform
