#include "platform/scene/scene.h"

#include <algorithm>
#include <limits>

#include "platform/core/assets.h"
#include "platform/core/error.h"
#include "platform/scene/fields.h"
#include "platform/scene/markup.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

constexpr std::string_view kBuildList = "scenes/build_list.xml";
constexpr int kFirstExtraIndex = 100;

Object& wakeCopy(Object& copy) {
    world().wake(std::array{&copy});
    return copy;
}

}  // namespace

Object& find(std::string_view path) {
    const Ref<Object> found = tryFind(path);
    if (!found) fail("the scene has no active object \"{}\"", path);
    return *found;
}

Ref<Object> tryFind(std::string_view path) {
    const std::vector<Object*> found = world().findPath(path, true, 1);
    return found.empty() ? nullptr : found.front();
}

std::vector<Object*> findAll(std::string_view path) {
    return world().findPath(path, true, std::numeric_limits<size_t>::max());
}

Object& findTagged(std::string_view tag) {
    const Ref<Object> found = tryFindTagged(tag);
    if (!found) fail("the scene has no active object tagged \"{}\"", tag);
    return *found;
}

Ref<Object> tryFindTagged(std::string_view tag) {
    const std::span<Object* const> tagged = world().byTag[tag];
    const auto found = std::ranges::find_if(tagged, &Object::active);
    return found == tagged.end() ? nullptr : *found;
}

std::vector<Object*> allObjects() {
    std::vector<Object*> objects;
    for (const auto& object : world().objects()) {
        if (object->handle().alive()) objects.push_back(object.get());
    }
    return objects;
}

Object& createObject(std::string_view name, Ref<Object> parent) {
    return world().create(name, parent.get());
}

Object& copyObject(const Object& original) {
    return wakeCopy(world().copy(original));
}

Object& copyObject(const Object& original, Vec3 position, Quat rotation) {
    Object& copy = world().copy(original);
    copy.setLocalPosition(position);
    copy.setLocalRotation(rotation);
    return wakeCopy(copy);
}

Scenes::Scenes() {
    const XmlElement root = loadXml(kBuildList);
    Scope scope(kBuildList);
    Markup(root, scope).forEachChild([&](const Markup& scene) {
        std::string file = fmt::format("scenes/{}.xml", scene["file"]);
        if (!assetExists(file)) fail("there is no scene file \"{}\"", file);
        const int index = parseAs<int>(scene["index"]);
        const std::string name(scene["name"]);
        // Scenes are loaded by either, so each must be the only one.
        if (exists(index)) fail("a second scene has the build index {}", index);
        if (std::ranges::find(list_, name, &Entry::name) != list_.end()) fail("a second scene is named \"{}\"", name);
        list_.push_back({index, name, std::move(file)});
    });
    int index = kFirstExtraIndex;
    for (const std::string& file : listAssets("scenes/extras")) {
        const std::string path = "scenes/extras/" + file;
        if (std::ranges::find(list_, path, &Entry::file) != list_.end()) continue;
        list_.push_back({index++, file.substr(0, file.rfind('.')), path});
    }
}

void Scenes::load(int index) {
    if (!exists(index)) fail("no scene has the build index {}", index);
    requested_ = &*std::ranges::find(list_, index, &Entry::index);
}

void Scenes::load(std::string_view name) {
    const auto found = std::ranges::find(list_, name, &Entry::name);
    if (found == list_.end()) fail("there is no scene \"{}\"", name);
    requested_ = &*found;
}

bool Scenes::exists(int index) const {
    return std::ranges::find(list_, index, &Entry::index) != list_.end();
}

}  // namespace platform
