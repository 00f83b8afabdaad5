/*
 * Turns scene markup into live objects in passes. Reading creates objects and components, expands
 * prefabs and collects field texts; then layers are inherited, fields parsed, edit hooks run and
 * the roots woken. The order matters because a field can refer to an object further down the file,
 * and a later element can override an earlier one. Bodies carry the current object and the parent
 * for children through the recursion, while roots, layers and assignments are shared by the whole
 * build.
 */
#include "platform/scene/scene_builder.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "platform/game.h"
#include "platform/render/model.h"
#include "platform/scene/markup.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

/// Of one build, whether a scene or a placed prefab: many times the largest scene, and far below what runs a device out
/// of memory, which nested <repeat>s and prefabs that place each other reach quickly.
constexpr int kObjectBudget = 100'000;

// Reserved when a prefab is placed as an object: these act on the object itself, and other
// attributes are handed to the prefab as parameters.
constexpr std::string_view kObjectAttributes[] = {"name",     "tag",   "layer",  "active", "position",
                                                  "rotation", "scale", "prefab", "model",  "path"};

/// Each prefab's file is parsed once.
class PrefabCache : public Service {
public:
    /// The file's path and its root element.
    const std::pair<const std::string, XmlElement>& get(std::string_view prefab) {
        std::string file = fmt::format("prefabs/{}.xml", prefab);
        if (const auto known = files_.find(file); known != files_.end()) return *known;
        XmlElement root = loadXml(file);
        // Checked before the file is stored, so a file with the wrong root is not cached and fails
        // again on the next request.
        if (root.name != "prefab") fail("{} holds no <prefab>", file);
        return *files_.emplace(std::move(file), std::move(root)).first;
    }

private:
    StringMap<XmlElement> files_;
};

class SceneBuilder {
public:
    /// Returns the first root. Objects that are built but never woken are destroyed.
    Object* build(const XmlElement& root, std::string_view file, Object* parent) {
        try {
            Scope scope(file);
            Body body{nullptr, parent, nullptr};
            Markup(root, scope).forEachChild([&](const Markup& element) { read(element, body); });
            inheritLayers();
            assignFields();
            runEditHooks(roots_);
        } catch (...) {
            // Nothing has been woken yet at this point, and destroying the roots takes back what
            // was built under them.
            for (Object* object : roots_) object->destroy();
            throw;
        }
        world().wake(roots_);
        return roots_.empty() ? nullptr : roots_.front();
    }

private:
    /// Where the elements inside an <object> or an <edit> go.
    struct Body {
        Object* object;       ///< Takes the components; null at the top of a scene.
        Object* childParent;  ///< Takes the objects.
        Object** slot;        ///< Where the prefab being read notes its <slot/>; null outside prefabs.
        std::vector<const Component*> mentioned{};  ///< A further element of the same class means another component.
    };

    /// Fields get their values last, when every object that they can refer to exists and all overrides are known.
    struct Assignment {
        const TypeInfo::Field* field;
        std::string text;
        std::string_view file;
        int line;
    };

    void read(const Markup& element, Body& body) {
        try {
            dispatch(element, body);
        } catch (const LocatedError&) {
            throw;
        } catch (const std::exception& error) {
            // At the top of a scene there is no object to name, so the error goes on unchanged.
            if (!body.object) throw;
            fail("in \"{}\": {}", body.object->path(), error.what());
        }
    }

    void dispatch(const Markup& element, Body& body) {
        const std::string& kind = element.name();
        if (kind == "object") {
            // The count covers the whole build, nested prefabs included: object 100,000 is still
            // built and the next one fails. It is thrown as a LocatedError so that the enclosing
            // read() calls do not each put their object's path in front.
            if (++objectCount_ > kObjectBudget) {
                throw LocatedError(fmt::format("{}:{}: in \"{}\": a scene is built of at most {} objects",
                                               element.file(), element.line(),
                                               body.childParent ? body.childParent->path() : "", kObjectBudget));
            }
            Object& object = world().assemble({}, body.childParent);
            // Only objects without an enclosing object are roots. One placed under an existing
            // parent by placePrefab() counts as a root of this build too.
            if (!body.object) roots_.push_back(&object);
            fill(object, element, body.slot);
        } else if (kind == "include") {
            // The copy has its own `mentioned` list, shared by all elements of the include but not
            // passed back. If the include adds a component, an element of that class after the
            // include therefore adjusts it and does not add a second one.
            Body inner = body;
            readPrefab(element, std::array<std::string_view, 1>{"prefab"}, body.object ? body.object->name() : "",
                       [&](const Markup& included) { read(included, inner); });
        } else if (kind == "edit") {
            const std::string path = element["path"];
            Object& edited = body.object ? resolveReference(*body.object, path) : findRoot(path);
            // Renames directly, because fill() sets a name only on an object that has none.
            if (const auto name = element.find("name")) edited.setName(*name);
            fill(edited, element, body.slot);
        } else if (!body.object) {
            fail("<{}> belongs inside an object", kind);
        } else if (kind == "slot") {
            if (!body.slot) fail("<slot/> belongs in a prefab");
            *body.slot = body.childParent;
        } else if (kind == "remove") {
            Component* component = findComponent(body, typeNamed(element["component"]));
            if (!component) fail("there is no {} to remove", element["component"]);
            component->remove();
        } else {
            readComponent(element, body);
        }
    }

    /// Applies an <object> or an <edit>, and returns the object that takes children placed inside it.
    Object& fill(Object& object, const Markup& element, Object** slot) {
        // The outermost name wins, and the prefabs within see it as {name}.
        if (object.name().empty()) object.setName(element.find("name").value_or(""));
        Body body{&object, &object, slot};
        if (element.find("prefab")) {
            // The prefab is applied first and the element's own attributes and children after it,
            // so the placement wins. If the prefab's root has position 1 0 0 and the placement 5 0
            // 0, the object ends at 5 0 0.
            body.childParent = &fillFromPrefab(object, element);
        } else {
            element.allowOnly({"name", "tag", "layer", "active", "position", "rotation", "scale", "model", "path"});
        }
        if (const auto model = element.find("model")) addModel(object, *model);
        if (const auto tag = element.find("tag")) object.setTag(*tag);
        if (const auto active = element.find("active")) object.setActive(parseAs<bool>(*active));
        if (const auto position = element.find("position")) object.setLocalPosition(parseAs<Vec3>(*position));
        if (const auto rotation = element.find("rotation")) object.setLocalRotation(fromEuler(parseEuler(*rotation)));
        if (const auto scale = element.find("scale")) object.setLocalScale(parseScale(*scale));
        if (const auto layer = element.find("layer")) {
            object.setLayer(Layer(*layer));
            // Remembered so that inheritLayers() leaves this object's layer alone, even where it
            // equals the default.
            ownLayers_.insert(&object);
        }
        element.forEachChild([&](const Markup& inner) { read(inner, body); });
        return *body.childParent;
    }

    Object& fillFromPrefab(Object& object, const Markup& placement) {
        Object* slot = nullptr;
        Object* rootSlot = nullptr;
        readPrefab(placement, kObjectAttributes, object.name(), [&](const Markup& root) {
            if (root.name() != "object" || rootSlot) fail("a prefab that is placed as an object holds one <object>");
            // The prefab's root <object> is applied to the placed object itself, so a placement
            // adds no extra level to the tree.
            rootSlot = &fill(object, root, &slot);
        });
        // The prefab's own <slot/> comes first, then whatever takes the children of its root,
        // which can be the slot of a further prefab. An empty prefab leaves the object itself.
        return slot ? *slot : rootSlot ? *rootSlot : object;
    }

    static void readPrefab(const Markup& placement, std::span<const std::string_view> reserved, std::string_view name,
                           const Markup::Visitor& visit) {
        const auto& [file, root] = service<PrefabCache>().get(placement["prefab"]);
        Scope scope = placement.enter(root, file, reserved, name);
        Markup(root, scope).forEachChild(visit);
    }

    void readComponent(const Markup& element, Body& body) {
        const TypeInfo& type = typeNamed(element.name());
        // A plain element reuses a component, and add="true" forces a new one. Two elements of one
        // class in the same body give two components, since the first is already mentioned when
        // the second is read.
        Component* component =
            parseAs<bool>(element.find("add").value_or("false")) ? nullptr : findComponent(body, type);
        if (!component) component = &body.object->add(type);
        body.mentioned.push_back(component);

        std::vector<Assignment>& assignments = assignments_[component];
        for (auto& [name, text] : element.attributes()) {
            if (name == "enabled") {
                component->setEnabled(parseAs<bool>(text));
            } else if (name != "add") {
                const TypeInfo::Field* field = type.findField(name);
                if (!field) fail("{} has no field \"{}\"", element.name(), name);
                // One text is kept per field, the last one read. With speed="1" in a prefab and
                // speed="2" in its placement, only "2" is ever parsed, so an overridden text
                // cannot cause an error.
                std::erase_if(assignments, [&](const Assignment& earlier) { return earlier.field == field; });
                assignments.push_back({field, std::move(text), element.file(), element.line()});
            }
        }
        element.forEachChild([](const Markup& inner) { fail("a component cannot hold <{}>", inner.name()); });
    }

    static const TypeInfo& typeNamed(std::string_view name) {
        const TypeInfo* type = game().registry().find(name);
        if (!type) fail("there is no component \"{}\"", name);
        return *type;
    }

    /// The object's first component of that class that the body has not mentioned yet.
    static Component* findComponent(const Body& body, const TypeInfo& type) {
        for (const Ref<Component>& component : body.object->getAll<Component>()) {
            const bool mentioned = std::ranges::count(body.mentioned, component.get()) > 0;
            // Compares the exact class: a component of a derived class is not taken for its base.
            if (&component->type() == &type && !mentioned) return component.get();
        }
        return nullptr;
    }

    /// For an <edit> at the top of a scene, whose path can start at any object built so far.
    Object& findRoot(std::string_view path) const {
        if (roots_.empty()) fail("there is nothing to edit yet");
        // The leading slash makes the path start at the scene's roots and not below the first one:
        // "lamp/bulb" becomes "/lamp/bulb". The first root only serves as the starting point that
        // resolveReference() needs.
        return resolveReference(*roots_.front(), path.starts_with('/') ? std::string(path) : fmt::format("/{}", path));
    }

    void inheritLayers() const {
        for (Object* root : roots_) {
            root->forTree([&](Object& object) {
                // Relies on parents being visited before their children, so that a layer travels
                // down several levels in one pass. A root placed under an existing parent takes
                // that parent's layer as well.
                if (object.parent() && !ownLayers_.contains(&object)) object.setLayer(object.parent()->layer());
            });
        }
    }

    void assignFields() {
        for (Object* root : roots_) {
            root->forTree([&](const Object& object) {
                object.forEach<Component>([&](Component& component) {
                    for (const Assignment& assignment : assignments_[&component]) assign(component, assignment);
                });
            });
        }
    }

    static void assign(Component& component, const Assignment& assignment) {
        try {
            assignment.field->parse(component, assignment.text);
        } catch (const std::exception& error) {
            // The markup element is no longer at hand when fields are parsed, so the place comes
            // from the file and line stored with the text.
            throw LocatedError(fmt::format("{}:{}: in \"{}\": {}.{}: {}", assignment.file, assignment.line,
                                           component.object().path(), component.type().name, assignment.field->name,
                                           error.what()));
        }
    }

    std::vector<Object*> roots_;
    int objectCount_ = 0;
    std::unordered_set<const Object*> ownLayers_;
    std::unordered_map<const Component*, std::vector<Assignment>> assignments_;
};

}  // namespace

void buildScene(const XmlElement& scene, std::string_view file) {
    if (scene.name != "scene") fail("{}:{}: the root is not a <scene>", file, scene.line);
    SceneBuilder().build(scene, file, nullptr);
}

Object& placePrefab(std::string_view prefab, Ref<Object> parent, const PrefabParameters& parameters) {
    // Wraps the prefab in a one-object scene made in memory, so it takes the same path as a scene
    // file. Parameters become attributes of that object, which means that one called "position"
    // moves the object and is not a prefab parameter.
    XmlElement placement{.name = "object", .attributes = {{"prefab", std::string(prefab)}}};
    for (const auto& [name, value] : parameters) placement.attributes.push_back({name, value});
    const XmlElement scene{.name = "scene", .children = {placement}};
    // The scene holds exactly one <object>, so a build that does not throw has a first root to
    // return.
    return *SceneBuilder().build(scene, "placePrefab", parent.get());
}

}  // namespace platform
